// The widget kit of the screens: buttons and their pressed state, the two switches, the hearts
// display, and the pictures that must keep their shape at any window size.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "OffscreenDrawing.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/platform/software/SoftwareRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/BakedBackdrop.h"
#include "kit/HeartsDisplay.h"
#include "kit/Kit.h"
#include "kit/KitArt.h"
#include "kit/Palette.h"
#include "kit/SlicedImage.h"
#include "progress/OleDate.h"
#include "session/GameManager.h"

namespace gametest {
namespace {

namespace kit = hexaflip::kit;
namespace ui = engine::ui;

// The fixture runs a real engine on a headless backend, with a canvas to build widgets on and a
// game record that tests change directly through Record(). A typical test makes a widget, runs a
// frame so that it takes up its state, presses it or changes the record, and then reads colours,
// sprites, texts and rectangles back. Tests of looks go further: they take the quads of the
// backend's last frame and draw them into an image to examine single pixels. The frame between a
// change and its check matters, because widgets that were not pressed themselves follow the record
// on the next frame.
class WidgetKitTest : public ::testing::Test {
  protected:
    static constexpr float FRAME = 1.0f / 60;

    // Members are initialised in the order they are declared, so this order is part of the set-up:
    // the engine takes the backend, and the manager and canvas objects are created once the engine
    // exists.
    engine::HeadlessBackend backend{1080, 1920};
    engine::Engine engine{backend};
    hexaflip::GameManager* manager = MakeManager();
    engine::Transform* canvas = MakeCanvas();
    kit::Kit sprites = kit::Kit::Make();
    // The date is set for the life of the fixture, so that times to the next heart are worked out
    // from a known start.
    hexaflip::ScopedOleClock clock{hexaflip::OleDate::FromLocal(2026, 5, 1, 12)};

    // The engine's time is global state, so it is reset on both sides of a test; otherwise elapsed
    // time or a changed scale would carry over into the next one.
    WidgetKitTest() { engine::Time::Reset(); }
    ~WidgetKitTest() override { engine::Time::Reset(); }

    hexaflip::GameState& Record() { return *manager->GameState; }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(FRAME);
    }
    // Gives the centre in screen coordinates, the ones PointerDown and PointerUp take. The check
    // is an EXPECT because an ASSERT cannot be used in a function that returns a value.
    engine::Vector2 CentreOf(engine::Component* c) {
        ui::Rect r;
        EXPECT_TRUE(c->GetComponent<ui::RectTransform>()->ScreenRect(r));
        return r.center();
    }
    // Relies on how MakeButton builds a button: the face is the first child, while the lip sits on
    // the button's own object. Another child placed before the face would break the tests that use
    // this.
    engine::ui::RectTransform* FaceOf(ui::Button* button) {
        return button->transform->GetChild(0)->gameObject->GetComponent<ui::RectTransform>();
    }

  private:
    static hexaflip::GameManager* MakeManager() {
        auto* object = engine::GameObject::Create("GameManager");
        auto* gm = object->AddComponent<hexaflip::GameManager>();
        gm->enabled = false;  // no start-up sequence: the record is set here
        // Record() dereferences GameState, so it has to hold a value before a test touches it.
        gm->GameState.emplace();
        return gm;
    }
    static engine::Transform* MakeCanvas() {
        auto* object = engine::GameObject::Create("Canvas");
        object->AddComponent<ui::Canvas>();
        return object->transform;
    }
};

TEST_F(WidgetKitTest, AHeldButtonSinksAndClicksOnceOnRelease) {
    int clicks = 0;
    ui::Button* button =
        kit::MakeButton(sprites, canvas, kit::CENTER, {0, 0}, {600, 150}, "Go", "Go on",
                        kit::Icon::Play, kit::Style::Main, [&] { ++clicks; });
    RunFrames(1);
    // The resting place is noted before the press, so that the sinking and the return are both
    // measured against it.
    const engine::Vector2 rest = FaceOf(button)->anchoredPosition();
    const engine::Vector2 at = CentreOf(button);

    engine.PointerDown(at.x, at.y);
    RunFrames(1);
    EXPECT_TRUE(button->held());
    EXPECT_LT(FaceOf(button)->anchoredPosition().y, rest.y) << "the face sinks while held";
    // Holding is not yet a click; the callback runs when the pointer is let go over the button.
    EXPECT_EQ(clicks, 0);

    engine.PointerUp(at.x, at.y);
    RunFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(FaceOf(button)->anchoredPosition(), rest);
}

TEST_F(WidgetKitTest, AButtonThatIsNotInteractableIsGreyAndIgnoresPresses) {
    int clicks = 0;
    ui::Button* button =
        kit::MakeButton(sprites, canvas, kit::CENTER, {0, 0}, {600, 150}, "Next", "Next",
                        kit::Icon::Next, kit::Style::Main, [&] { ++clicks; });
    button->interactable = false;
    RunFrames(1);
    // The result of Press is not looked at here, unlike in the switch tests: what counts is that
    // the callback stays silent and the face stays at its resting place.
    engine.Press(button->gameObject);
    RunFrames(1);
    EXPECT_EQ(clicks, 0);
    auto* face = FaceOf(button)->gameObject->GetComponent<kit::SlicedImage>();
    EXPECT_EQ(face->color, kit::BUTTON_DISABLED);
    EXPECT_EQ(FaceOf(button)->anchoredPosition(), (engine::Vector2{0, 0}));
    // The lip under the face goes grey with it: no coloured edge under a greyed button.
    auto* lip = button->gameObject->GetComponent<kit::SlicedImage>();
    EXPECT_EQ(lip->color, kit::LipColor(kit::BUTTON_DISABLED));

    // The same button is switched back without being rebuilt, which shows that both colours follow
    // interactable from frame to frame and are not fixed when the button is made.
    button->interactable = true;
    RunFrames(1);
    EXPECT_EQ(face->color, kit::BUTTON_MAIN);
    EXPECT_EQ(lip->color, kit::LipColor(kit::BUTTON_MAIN));
}

TEST_F(WidgetKitTest, TheButtonLabelCarriesItsTextAndFitsInsideTheButton) {
    ui::Button* button =
        kit::MakeButton(sprites, canvas, kit::TOP_LEFT, {40, -40}, {700, 150}, "TwoPlayers",
                        "Two players", kit::Icon::TwoPlayers, kit::Style::Neutral, nullptr);
    RunFrames(1);
    auto* label = button->gameObject->GetComponentInChildren<ui::Label>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, "Two players");
    EXPECT_EQ(label->gameObject->name, "Label");
    ui::Rect outer, inner;
    // Both rectangles are taken in screen space, because the label's own position is relative to
    // its parent and could not be compared with the button's directly.
    ASSERT_TRUE(button->GetComponent<ui::RectTransform>()->ScreenRect(outer));
    ASSERT_TRUE(label->GetComponent<ui::RectTransform>()->ScreenRect(inner));
    EXPECT_GE(inner.min.x, outer.min.x);
    EXPECT_LE(inner.max.x, outer.max.x);
    EXPECT_GE(inner.min.y, outer.min.y);
    EXPECT_LE(inner.max.y, outer.max.y);
}

TEST_F(WidgetKitTest, TheSwitchesFlipTheirSettingAndShowTheOffPicture) {
    ui::Button* music = kit::MakeMusicSwitch(sprites, canvas, kit::CENTER, {-100, 0});
    ui::Button* sound = kit::MakeSoundSwitch(sprites, canvas, kit::CENTER, {100, 0});
    RunFrames(1);
    // Reads the sprite anew at each call, since a press swaps the sprite on the same Image.
    auto picture = [](ui::Button* b) { return b->GetComponent<ui::Image>()->sprite; };
    EXPECT_EQ(picture(music), sprites.musicOn);
    EXPECT_EQ(picture(sound), sprites.soundOn);

    // No frame is run between the press and the checks: the pressed switch changes the record and
    // its own picture within the press itself. The sound setting is checked as well, to show that
    // one switch leaves the other's setting alone.
    ASSERT_TRUE(engine.Press(music->gameObject));
    EXPECT_FALSE(Record().Music);
    EXPECT_TRUE(Record().SoundFx);
    EXPECT_EQ(picture(music), sprites.musicOff);
    ASSERT_TRUE(engine.Press(sound->gameObject));
    EXPECT_FALSE(Record().SoundFx);
    EXPECT_EQ(picture(sound), sprites.soundOff);

    ASSERT_TRUE(engine.Press(music->gameObject));
    EXPECT_TRUE(Record().Music);
    EXPECT_EQ(picture(music), sprites.musicOn);
}

TEST_F(WidgetKitTest, TwoSwitchesOfOneSettingAlwaysShowTheSame) {
    ui::Button* onStart = kit::MakeMusicSwitch(sprites, canvas, kit::CENTER, {-100, 0});
    ui::Button* inHeader = kit::MakeMusicSwitch(sprites, canvas, kit::CENTER, {100, 0});
    RunFrames(1);
    ASSERT_TRUE(engine.Press(onStart->gameObject));
    // This frame is needed, unlike for the switch that was pressed: inHeader got no press and
    // learns of the change by following the record.
    RunFrames(1);
    EXPECT_FALSE(Record().Music);
    EXPECT_EQ(inHeader->GetComponent<ui::Image>()->sprite, sprites.musicOff);
}

TEST(HeartsCaptionTest, FullOrTheCountdownInMinutesAndSeconds) {
    struct Case {
        int hearts, maxHearts, seconds;
        const char* caption;
    };
    // "full" depends on the hearts alone, so 3 of 3 reads the same with 600 seconds to go.
    // Otherwise the seconds are split by 60: 754 = 12 * 60 + 34 gives 12:34, and 3665 is 61
    // minutes and 5 seconds, of which 61 - 60 = 1 minute is shown. Negative times are held at
    // zero.
    const Case cases[] = {
        {3, 3, 0, "full"},
        {3, 3, 600, "full"},
        {2, 3, 754, "next heart in 12:34"},
        {0, 3, 1800, "next heart in 30:00"},
        {1, 3, 3600 + 65, "next heart in 01:05"},  // whole hours are not shown
        {1, 3, 0, "next heart in 00:00"},
        {1, 3, -5, "next heart in 00:00"},  // overdue for a frame: the timer gives it now
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kit::HeartsDisplay::CaptionText(c.hearts, c.maxHearts, c.seconds), c.caption)
            << c.hearts << " of " << c.maxHearts << ", " << c.seconds << " s";
    }
}

TEST_F(WidgetKitTest, TheHeartSlotsShowFullAndEmptyHeartsAndTheTimeToTheNext) {
    kit::HeartsDisplay* hearts =
        kit::MakeHearts(sprites, "Hearts", canvas, kit::CENTER, {0, 0}, {500, 200});
    Record().Hearts = 1;
    // The fraction must not round the caption up: 754.2 seconds are shown as 754, which is 12:34.
    Record().TimeToRefill = hexaflip::OleDate::AddSeconds(hexaflip::OleDate::Now(), 754.2);
    RunFrames(1);
    // An ASSERT, because the next lines index the first three slots and would read past the end of
    // a shorter list.
    ASSERT_GE(hearts->Slots.size(), 3u);
    EXPECT_EQ(hearts->Slots[0]->sprite, sprites.heartFull);
    EXPECT_EQ(hearts->Slots[1]->sprite, sprites.heartEmpty);
    EXPECT_EQ(hearts->Slots[2]->sprite, sprites.heartEmpty);
    EXPECT_EQ(hearts->Caption->text, "next heart in 12:34");

    Record().Hearts = 3;
    RunFrames(1);
    for (ui::Image* slot : hearts->Slots) {
        // Slots may hold more images than MaxHearts needs. The spare ones are inactive and their
        // sprites say nothing, so they are passed over.
        if (slot->gameObject->activeSelf()) {
            EXPECT_EQ(slot->sprite, sprites.heartFull);
        }
    }
    EXPECT_EQ(hearts->Caption->text, "full");
}

// As many slots as the record's MaxHearts, side by side within the block; above a sane number
// of slots, one heart with the count beside it.
TEST_F(WidgetKitTest, TheHeartSlotsFollowMaxHeartsAndACountTakesOverAboveTheirNumber) {
    const float width = 380;
    kit::HeartsDisplay* hearts =
        kit::MakeHearts(sprites, "Hearts", canvas, kit::CENTER, {0, 0}, {width, 130}, 28);
    // The case with most + 1 hearts expects the text "4 / 6", so the table holds for a MAX_SLOTS
    // of 5; if that number changes, the text has to change with it.
    const int most = kit::HeartsDisplay::MAX_SLOTS;
    struct Case {
        int hearts, maxHearts, shownSlots;
        const char* count;  // empty: no count shown
    };
    const Case cases[] = {
        {1, 1, 1, ""},
        {2, 3, 3, ""},
        {5, 5, 5, ""},
        {0, most, most, ""},
        {4, most + 1, 1, "4 / 6"},
        {0, 99, 1, "0 / 99"},
        {99, 99, 1, "99 / 99"},
    };
    // One display goes through the whole table, so the cases also test the changes between them:
    // going from five slots to one must hide four, and the count must appear when it is needed.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hearts) + " of " + std::to_string(c.maxHearts));
        Record().MaxHearts = c.maxHearts;
        Record().Hearts = c.hearts;
        RunFrames(1);
        std::vector<const ui::RectTransform*> shown;
        int full = 0;
        for (ui::Image* slot : hearts->Slots) {
            if (!slot->gameObject->activeSelf())
                continue;
            // Slots are gathered in list order, which the spacing check below takes to be from
            // left to right.
            shown.push_back(slot->gameObject->GetComponent<ui::RectTransform>());
            full += slot->sprite == sprites.heartFull;
        }
        ASSERT_EQ(static_cast<int>(shown.size()), c.shownSlots);
        // With one slot standing for many hearts, it is full as soon as there is at least one: 4
        // of 6 gives one full heart, 0 of 99 gives none. A single slot for a maximum of 1 is an
        // ordinary row, where the full slots equal the hearts.
        EXPECT_EQ(full,
                  c.shownSlots == 1 && c.maxHearts > most ? (c.hearts > 0 ? 1 : 0) : c.hearts);
        EXPECT_EQ(hearts->Count->gameObject->activeSelf(), *c.count != '\0');
        if (*c.count != '\0') {
            EXPECT_EQ(hearts->Count->text, c.count);
        }
        // Within the block and apart from each other.
        for (size_t i = 0; i < shown.size(); ++i) {
            const float x = shown[i]->anchoredPosition().x;
            const float side = shown[i]->sizeDelta.x;
            // Positions count from the middle of the block, so a slot's outer edge may lie at most
            // 380 / 2 = 190 units away; the 0.01 allows for rounding.
            EXPECT_LE(std::abs(x) + side / 2, width / 2 + 0.01f);
            EXPECT_GE(side, 40) << "legible";
            if (i > 0) {
                // Centres at least one side apart mean that neighbours may touch but not overlap.
                EXPECT_GE(x - shown[i - 1]->anchoredPosition().x, side);
            }
        }
    }
}

// Quads of the last frame drawn with one texture.
std::vector<engine::DrawQuad> QuadsOf(const engine::HeadlessBackend& backend,
                                      const engine::Sprite& sprite) {
    // The order of drawing is kept, and callers depend on it when they pick slices by index. Quads
    // are matched by texture, so several objects showing the same sprite end up in one list.
    std::vector<engine::DrawQuad> quads;
    for (const engine::DrawQuad& q : backend.lastFrame()) {
        if (q.texture == sprite.texture())
            quads.push_back(q);
    }
    return quads;
}

TEST_F(WidgetKitTest, ACardKeepsItsCornersWhateverItsSize) {
    kit::Dialog wide = kit::MakeDialog(sprites, "Wide", canvas, "Wide", {1000, 400});
    wide.panel->gameObject->SetActive(true);
    RunFrames(1);
    std::vector<engine::DrawQuad> quads = QuadsOf(backend, sprites.card);
    // The checks below number the slices row by row, three to a row: 0, 2, 6 and 8 are the
    // corners, and 1 lies between 0 and 2. The count is asserted first because those indices are
    // used without further checks.
    ASSERT_EQ(quads.size(), 9u) << "nine slices";
    // The corner slices are square and take exactly the corner of the picture.
    for (int corner : {0, 2, 6, 8}) {
        EXPECT_NEAR(quads[corner].width, quads[corner].height, 0.01f);
        // The u range is a fraction of the picture's width, so a corner must span the border
        // divided by the card's size. A stretched corner would still pass this, which is why its
        // sides are compared too.
        EXPECT_NEAR(std::abs(quads[corner].u1 - quads[corner].u0),
                    float(kit::CARD_BORDER_PIXELS) / kit::CARD_SIZE, 1e-4f);
    }
    // In the fixture's 1080 x 1920 window a canvas unit is one pixel, so the three slices of a row
    // add up to the dialog's width of 1000.
    EXPECT_NEAR(quads[1].width + quads[0].width + quads[2].width, 1000, 0.5f);
}

// Draws the last frame's quads of one sprite offscreen, over a green that no card holds.
engine::Image DrawnOffscreen(const engine::HeadlessBackend& backend, const engine::Sprite& sprite,
                             const engine::Image& picture, int width, int height) {
    // The headless backend records quads but no pixels, so a software renderer of the window's
    // size turns them into an image.
    engine::SoftwareRenderer renderer(width, height);
    const engine::TextureId texture = renderer.CreateTexture(picture);
    renderer.BeginFrame({0, 1, 0, 1});
    // Each quad is taken by value and given a new texture: the recorded id belongs to the headless
    // backend and means nothing to this renderer, which handed out its own id for the picture.
    for (engine::DrawQuad quad : QuadsOf(backend, sprite)) {
        quad.texture = texture;
        renderer.Draw(quad);
    }
    renderer.EndFrame();
    // The frame is copied out, because the renderer that holds it ends with this function.
    return *renderer.FinishedFrame();
}

// True for the pure background colour alone; a pixel the card covers in part is already a mixture
// and does not count. Pixels lie row by row with four bytes each, so (2, 1) in a frame 480 wide
// starts at byte (480 + 2) * 4 = 1928.
bool IsGround(const engine::Image& frame, int x, int y) {
    const uint8_t* p = &frame.rgba[(static_cast<size_t>(y) * frame.width + x) * 4];
    return p[0] == 0 && p[1] == 255 && p[2] == 0;
}

TEST_F(WidgetKitTest, AStretchedCardShowsNoSeamBetweenItsSlices) {
    // Windows and places where the slices' edges fall on or near pixel centres under the scale.
    struct Case {
        int width, height;
        engine::Vector2 position, size;
    };
    const Case cases[] = {
        {1280, 720, {0, -40}, {960, 1620}},  // the leaderboard's card
        {1280, 720, {3, 0}, {1000, 260}},   {1920, 1080, {1, 1}, {999, 401}},
        {480, 800, {0, 0}, {1000, 700}},    {1280, 720, {-1.5f, 7.25f}, {777, 555}},
    };
    for (const Case& c : cases) {
        backend.SetScreenSize(c.width, c.height);
        kit::SlicedImage* card =
            kit::Card(sprites, "Card", canvas, kit::CENTER, c.position, c.size);
        RunFrames(1);
        ui::Rect r;
        ASSERT_TRUE(card->GetComponent<ui::RectTransform>()->ScreenRect(r));
        const engine::Image frame =
            DrawnOffscreen(backend, sprites.card, kit::CardImage(), c.width, c.height);
        // The height on screen divided by the height in units gives the canvas scale. At 1280 x
        // 720 that is 720 / 1920 = 0.375, so a border of 60 units covers 22.5 pixels.
        const float border = 60 * r.height() / c.size.y;
        // The scan stays a pixel inside the card, since pixels on its outline may be covered in
        // part. The first card is 960 * 0.375 = 360 pixels wide around x = 640, from 460 to 820,
        // so left is 461 and right is 819.
        const int left = static_cast<int>(std::ceil(r.min.x)) + 1;
        const int right = static_cast<int>(std::floor(r.max.x)) - 1;
        const int top = static_cast<int>(std::ceil(r.min.y)) + 1;
        const int bottom = static_cast<int>(std::floor(r.max.y)) - 1;
        // Across the middle the card is whole from rim to rim; through the border bands, between
        // the rounded corners.
        const int cornerLeft = static_cast<int>(r.min.x + border) - 1;
        const int cornerRight = static_cast<int>(r.max.x - border) + 1;
        const int cornerTop = static_cast<int>(r.min.y + border) - 1;
        const int cornerBottom = static_cast<int>(r.max.y - border) + 1;
        std::vector<std::string> holes;
        const auto check = [&](int x, int y) {
            // Five places are enough to find a seam; a whole row of holes would flood the message.
            if (IsGround(frame, x, y) && holes.size() < 5)
                holes.push_back(std::to_string(x) + "," + std::to_string(y));
        };
        for (int y = top; y <= bottom; ++y) {
            check(static_cast<int>(r.center().x), y);
            if (y > cornerTop && y < cornerBottom) {
                for (int x = left; x <= right; ++x)
                    check(x, y);
            }
        }
        for (int x = cornerLeft + 1; x < cornerRight; ++x) {
            for (int y = top; y <= bottom; ++y)
                check(x, y);
        }
        EXPECT_TRUE(holes.empty())
            << c.width << "x" << c.height << " card " << c.size.x << "x" << c.size.y
            << " shows the ground at " << testing::PrintToString(holes);
        // The card has to go before the next case: its quads share the texture, so they would be
        // drawn along with the new card's and could cover a hole in it.
        engine::Destroy(card->gameObject);
        RunFrames(1);
    }
}

// The backdrop as two layers, the gradient with the honeycomb tiled over it.
struct LayeredBackdrop {
    engine::GameObject* gradient;
    engine::GameObject* cells;

    // The gradient is created first and the honeycomb second, on the same canvas, so that the
    // cells are drawn over it.
    LayeredBackdrop(const kit::Kit& sprites, engine::Transform* canvas) {
        gradient = kit::Fill("Gradient", canvas)->gameObject;
        gradient->AddComponent<ui::Image>()->sprite = sprites.gradient;
        cells = kit::Fill("Honeycomb", canvas)->gameObject;
        auto* tiled = cells->AddComponent<kit::TiledImage>();
        tiled->sprite = sprites.honeycomb;
        // The tile's size is given in canvas units, so its size in pixels follows the window
        // through the canvas scale.
        tiled->tileUnits = {float(kit::HONEYCOMB_TILE_WIDTH), float(kit::HONEYCOMB_TILE_HEIGHT)};
    }
    // Both layers leave with this object, so a scope around it decides in which frames they are
    // drawn.
    ~LayeredBackdrop() {
        engine::Destroy(gradient);
        engine::Destroy(cells);
    }
};

TEST_F(WidgetKitTest, TheHoneycombKeepsItsCellShapeOnEveryWindowShape) {
    const LayeredBackdrop layered(sprites, canvas);
    const float tileAspect = float(kit::HONEYCOMB_TILE_WIDTH) / kit::HONEYCOMB_TILE_HEIGHT;
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1280, 720}, std::pair{1080, 2400}}) {
        backend.SetScreenSize(w, h);
        RunFrames(1);
        float covered = 0;
        for (const engine::DrawQuad& q : QuadsOf(backend, sprites.honeycomb)) {
            // A whole tile shows at its own aspect; the edge ones are cut, not squeezed.
            const float fullWidth = q.width / std::abs(q.u1 - q.u0);
            const float fullHeight = q.height / std::abs(q.v1 - q.v0);
            EXPECT_NEAR(fullWidth / fullHeight, tileAspect, 0.01f) << w << "x" << h;
            covered += q.width * q.height;
        }
        // Gaps would make the sum of areas smaller than the window and overlaps would make it
        // larger. The tolerance is a thousandth of the area, about 2074 pixels at 1080 x 1920.
        EXPECT_NEAR(covered, float(w) * h, w * h * 0.001f) << "covers the window once";
    }
}

TEST_F(WidgetKitTest, AScreenCopiesOneBakedBackdropThatLooksLikeTheTwoLayers) {
    const engine::Image gradient = kit::GradientImage(kit::BACKDROP_TOP, kit::BACKDROP_BOTTOM);
    const engine::Image honeycomb = kit::HoneycombTileImage();
    for (auto [w, h] : {std::pair{1080, 1920}, std::pair{1280, 720}, std::pair{480, 800}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        backend.SetScreenSize(w, h);
        engine::Image layeredFrame;
        engine::Vector2 tile;
        {
            // This scope ends before the screen is made; with the layers still there, the later
            // check that no honeycomb quad is drawn would fail. The layered picture is taken
            // inside it, because the next frame replaces lastFrame().
            const LayeredBackdrop layered(sprites, canvas);
            RunFrames(1);
            const std::vector<engine::DrawQuad> cells = QuadsOf(backend, sprites.honeycomb);
            ASSERT_FALSE(cells.empty());
            // The tile's size in pixels is worked out from what was really drawn, by the same
            // division as in the cell shape test, so that it holds even if the first quad is a cut
            // one.
            tile = {cells[0].width / std::abs(cells[0].u1 - cells[0].u0),
                    cells[0].height / std::abs(cells[0].v1 - cells[0].v0)};
            layeredFrame = DrawnWith(
                backend.lastFrame(),
                {{sprites.gradient.texture(), gradient}, {sprites.honeycomb.texture(), honeycomb}},
                w, h);
        }
        engine::ui::Panel* screen = kit::MakeScreen(sprites, "Screen", canvas);
        screen->gameObject->SetActive(true);
        RunFrames(1);
        const engine::Sprite baked = engine.keptSprites()["kit/backdrop"];
        ASSERT_TRUE(baked.valid());
        // The period comes back as an optional, so it is checked before its fields are read.
        const std::optional<kit::BackdropPeriod> period = kit::PeriodOfBackdrop(w, h, tile);
        ASSERT_TRUE(period.has_value());
        EXPECT_EQ(baked.width(), period->width) << "one period of the columns is kept";
        EXPECT_EQ(baked.height(), h);
        EXPECT_TRUE(baked.opaque()) << "hides what the screen covers";
        EXPECT_TRUE(QuadsOf(backend, sprites.honeycomb).empty()) << "no blending per frame";
        // The strip is one period wide and is repeated across the window. Full height for each
        // copy and widths that add up to the window's show that the row neither falls short nor
        // runs over.
        float across = 0;
        for (const engine::DrawQuad& q : QuadsOf(backend, baked)) {
            EXPECT_FLOAT_EQ(q.height, float(h));
            across += q.width;
        }
        EXPECT_FLOAT_EQ(across, float(w)) << "side by side over the window, once";
        // The recorded quads carry no pixels, so the same columns are baked again and handed over
        // under the sprite's texture. What is compared is thus the strip's content together with
        // where the screen puts its copies.
        const engine::Image screenFrame =
            DrawnWith(backend.lastFrame(),
                      {{baked.texture(), kit::BakeBackdropColumns(w, h, tile, gradient, honeycomb,
                                                                  period->left, period->width)}},
                      w, h);
        // Against the layered drawing where its tiles are whole across; its cut tiles at the
        // sides are sampled in another phase than the rest, which the period's copies are not.
        const int wholeEnd = period->left + (w - period->left) / period->width * period->width;
        int worst = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = period->left; x < wholeEnd; ++x) {
                for (int channel = 0; channel < 4; ++channel) {
                    const size_t i = (size_t(y) * w + x) * 4 + channel;
                    // The bytes are widened to int before the subtraction, so a negative
                    // difference is kept and abs works as meant.
                    worst = std::max(worst, std::abs(screenFrame.rgba[i] - layeredFrame.rgba[i]));
                }
            }
        }
        EXPECT_LE(worst, 2) << "per channel, against the layered drawing";
        // Each window size needs a fresh screen, and the old one would otherwise add its own quads
        // to the next layered frame.
        engine::Destroy(screen->gameObject);
        RunFrames(1);
    }
}

// Every whole tile of the baked backdrop shows the same pixels as every other, whatever the
// window's scale: a tile that started between pixels would be sampled in another phase than
// its neighbour, and the hexagons' seams would shimmer from cell to cell.
TEST(BakedBackdropTest, EveryWholeTileIsDrawnPixelForPixelAlike) {
    const engine::Color flat{0.2f, 0.15f, 0.35f, 1};
    // Both ends of the gradient have the same colour. With a real gradient, tiles in different
    // rows would differ by their background, and the test could not tell that from a sampling
    // fault.
    const engine::Image ground = kit::GradientImage(flat, flat);
    const engine::Image cells = kit::HoneycombTileImage();
    struct Case {
        int width, height;
        float scale;  // of the canvas: screen pixels per canvas unit
    };
    const Case cases[] = {{480, 800, 800 / 1920.0f},
                          {1280, 720, 720 / 1920.0f},
                          {1080, 1920, 1},
                          {733, 1201, 0.6255f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // The size in pixels need not be whole at this point; the last case, with its odd window
        // and scale, is there to try that.
        const engine::Vector2 tile =
            engine::Vector2{float(kit::HONEYCOMB_TILE_WIDTH), float(kit::HONEYCOMB_TILE_HEIGHT)} *
            c.scale;
        const engine::Image baked = kit::BakeBackdrop(c.width, c.height, tile, ground, cells);
        const ui::Rect all{{0, 0}, {float(c.width), float(c.height)}};
        std::vector<engine::DrawQuad> whole;
        for (const engine::DrawQuad& q : kit::TileQuads(all, all, tile, 1, {1, 1, 1, 1})) {
            // A tile cut by the window's edge shows less than the full texture range, so this
            // keeps just the uncut ones.
            if (q.u0 == 0 && q.v0 == 0 && q.u1 == 1 && q.v1 == 1)
                whole.push_back(q);
        }
        ASSERT_GE(whole.size(), 4u);
        const auto corner = [](const engine::DrawQuad& q) {
            // A quad holds its centre and size, so the corner is worked out. It is rounded to the
            // nearest pixel because a plain cast would turn 119.9999 into 119.
            return std::pair{static_cast<int>(std::lround(q.centerX - q.width / 2)),
                             static_cast<int>(std::lround(q.centerY - q.height / 2))};
        };
        // The first whole tile is the pattern the others are held against. It is compared with
        // itself too, which adds nothing to the count.
        const auto [x0, y0] = corner(whole[0]);
        const int w = static_cast<int>(whole[0].width), h = static_cast<int>(whole[0].height);
        int unlike = 0;
        for (const engine::DrawQuad& q : whole) {
            const auto [x, y] = corner(q);
            for (int dy = 0; dy < h; ++dy) {
                for (int dx = 0; dx < w; ++dx) {
                    for (int channel = 0; channel < 3; ++channel) {
                        // Reads one channel of the baked picture; the captured channel spares the
                        // comparison a third argument.
                        const auto at = [&](int px, int py) {
                            return baked.rgba[(size_t(py) * baked.width + px) * 4 + channel];
                        };
                        unlike += at(x0 + dx, y0 + dy) != at(x + dx, y + dy);
                    }
                }
            }
        }
        EXPECT_EQ(unlike, 0) << "of " << whole.size() << " tiles of " << whole[0].width << " x "
                             << whole[0].height;

        // So one period of the columns, repeated, is the whole picture wherever its tiles are
        // whole across (the cut ones at the sides are sampled in another phase).
        const std::optional<kit::BackdropPeriod> period =
            kit::PeriodOfBackdrop(c.width, c.height, tile);
        ASSERT_TRUE(period.has_value());
        // PeriodOfBackdrop must name the columns of the first whole tile, since the strip is cut
        // from there and its copies are lined up with it.
        EXPECT_EQ(period->left, x0);
        EXPECT_EQ(period->width, w);
        const engine::Image strip = kit::BakeBackdropColumns(c.width, c.height, tile, ground, cells,
                                                             period->left, period->width);
        ASSERT_EQ(strip.width, w);
        const int wholeEnd = x0 + (c.width - x0) / w * w;
        int differ = 0;
        for (int y = 0; y < c.height; ++y) {
            // Outside x0 to wholeEnd lie the cut tiles, which the repeated strip is not meant to
            // match. Inside, the remainder picks the strip's column: x0 + w + 5 reads column 5
            // again.
            for (int x = x0; x < wholeEnd; ++x) {
                for (int channel = 0; channel < 4; ++channel)
                    differ += baked.rgba[(size_t(y) * c.width + x) * 4 + channel] !=
                              strip.rgba[(size_t(y) * w + (x - x0) % w) * 4 + channel];
            }
        }
        EXPECT_EQ(differ, 0) << "columns " << x0 << " to " << wholeEnd;
    }
}

TEST(KitArtTest, EveryIconIsDrawnAndNoTwoLookTheSame) {
    std::set<std::vector<uint8_t>> seen;
    // The count starts at 1, so the icon with value 0 is not drawn or compared.
    for (int i = 1; i < kit::ICON_COUNT; ++i) {
        const auto icon = static_cast<kit::Icon>(i);
        // Arrows to the next page and to the next level share a picture.
        if (icon == kit::Icon::ArrowRight)
            continue;
        engine::Image image = kit::IconImage(icon, 64);
        int opaque = 0;
        // Starting at byte 3 and stepping by 4 visits the alpha of each pixel; above 128 counts as
        // opaque.
        for (size_t p = 3; p < image.rgba.size(); p += 4)
            opaque += image.rgba[p] > 128;
        // Of 4096 pixels, more than 204 and fewer than 3072 must be opaque, so neither a nearly
        // empty picture nor a filled square passes.
        EXPECT_GT(opaque, 64 * 64 / 20) << "icon " << i << " has something to see";
        EXPECT_LT(opaque, 64 * 64 * 3 / 4) << "icon " << i << " is a shape, not a block";
        // The set holds whole pixel buffers, and insert reports false when an identical one is
        // there. A difference in a single byte is enough to pass.
        EXPECT_TRUE(seen.insert(image.rgba).second) << "icon " << i << " repeats another";
    }
}

TEST(KitArtTest, AnOffSwitchDiffersFromItsOnPicture) {
    for (kit::Icon icon : {kit::Icon::Music, kit::Icon::Sound}) {
        engine::Image on = kit::SwitchImage(icon, true, 96);
        engine::Image off = kit::SwitchImage(icon, false, 96);
        // The plate's centre colour tells them apart: green when on, grey when off.
        const size_t centreLeft = (48 * 96 + 20) * 4;
        EXPECT_GT(on.rgba[centreLeft + 1], on.rgba[centreLeft]);
        EXPECT_NEAR(off.rgba[centreLeft + 1], off.rgba[centreLeft], 20);
    }
}

}  // namespace
}  // namespace gametest
