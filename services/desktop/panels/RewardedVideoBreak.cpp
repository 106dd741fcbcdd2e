#include "services/desktop/panels/RewardedVideoBreak.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "art/BoardColors.h"
#include "art/ShapeArt.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "kit/DialogControls.h"
#include "kit/Kit.h"
#include "kit/OrientationLayout.h"
#include "kit/SlicedImage.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

using engine::Vector2;

// Two lines each, split at the line break.
constexpr std::array<const char*, 6> TIPS = {{
    // TRANSLATORS: each tip is two short lines, split where the line break is.
    text::Mark("Clone onto a neighbouring cell:\nyour piece stays where it was."),
    text::Mark("Jump two cells away:\nthe piece leaves its cell empty."),
    text::Mark("Every enemy piece next to where\nyou land turns to your side."),
    text::Mark("When the board is full,\nthe side with more cells wins."),
    text::Mark("A jump leaves a hole behind.\nClone when you can."),
    text::Mark("Can't move? The other side\nfills the rest of the board."),
}};
constexpr int TIPS_PER_BREAK = 3;

constexpr Vector2 TILE_SIZE{240, 210};
constexpr float TILE_STEP = 250;
constexpr float BOARD_Y = 220;
constexpr float LANDSCAPE_HALF = 720;  // from the middle to the middle of a side
constexpr float LANDSCAPE_BOARD_SCALE = 1.7f;
constexpr float LANDSCAPE_TIP_SCALE = 1.2f;
// The landscape row that holds both, with the room between them: it shrinks as one where the
// window is barely wider than tall, so neither side runs off the edge.
constexpr Vector2 LANDSCAPE_ROW{2720, 700};
constexpr int ART_PIXELS = 200;

engine::Sprite Drawn(const engine::Image& image) {
    return engine::Sprite::FromImage(image, 100);
}

engine::Transform* AddPicture(const char* name, engine::Transform* parent, float x, Vector2 size,
                              const engine::Sprite& sprite) {
    engine::ui::Image* image = kit::Picture(name, parent, kit::CENTER, {x, 0}, size, sprite);
    image->raycastTarget = false;
    return image->transform;
}

void SetScale(engine::Transform* t, float scale) {
    t->localScale = {scale, scale, 1};
}

float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

RewardedVideoBreak* RewardedVideoBreak::Open(engine::Transform& canvas, float seconds,
                                             std::function<void(ShowResult)> closed) {
    const kit::Kit look = kit::Kit::Make();
    engine::ui::Panel* screen = kit::MakeScreen(look, OBJECT_NAME, &canvas);
    engine::Transform* root = screen->transform;
    auto* view = screen->gameObject->AddComponent<RewardedVideoBreak>();
    view->duration = seconds;
    view->closed = std::move(closed);
    // Each break starts one tip further, so a player who watches several sees them all.
    static int nextFirstTip = 0;
    view->firstTip = nextFirstTip;
    nextFirstTip = (nextFirstTip + TIPS_PER_BREAK) % static_cast<int>(TIPS.size());

    kit::Text("Title", root, kit::TOP_CENTER, {0, -150}, {1000, 130}, text::Tr("A short break"),
              kit::TITLE_SIZE, kit::TITLE_GOLD);
    kit::Text("Subtitle", root, kit::TOP_CENTER, {0, -280}, {1000, 60},
              text::Tr("Two hearts when it is over"), kit::BODY_SIZE, kit::TEXT_SOFT);
    // Escape closes the break early, as the close control does.
    screen->gameObject->AddComponent<kit::DialogControls>()->Back =
        kit::MakeRoundButton(look, root, kit::TOP_RIGHT, {-40, -40}, 120, "CloseVideo",
                             kit::Icon::Close, kit::Style::Neutral, [view] { view->Close(); });

    const engine::Sprite tile = Drawn(ShapeArt::HexTile(
        ART_PIXELS, ART_PIXELS * 7 / 8, {0.26f, 0.21f, 0.46f, 1}, {0.45f, 0.38f, 0.75f, 1}));
    const engine::Sprite own = Drawn(ShapeArt::GlossyGem(ART_PIXELS, BoardColors::PLAYER1_COLOR));
    const engine::Sprite other =
        Drawn(ShapeArt::FacetedGem(ART_PIXELS, BoardColors::PLAYER2_COLOR));
    // A wide window shows the little board on the left and the tip on the right, both larger.
    engine::ui::RectTransform* row = kit::Box("Row", root, kit::CENTER, {0, 0}, LANDSCAPE_ROW);
    kit::LandscapeFitted(root, row, LANDSCAPE_ROW, 1);
    engine::ui::RectTransform* boardBox = kit::Box(
        "Board", row->transform, kit::CENTER, {0, BOARD_Y}, {2 * TILE_STEP + TILE_SIZE.x, 260});
    kit::Landscape(root, boardBox, kit::CENTER, {-LANDSCAPE_HALF, 0}, LANDSCAPE_BOARD_SCALE);
    engine::Transform* board = boardBox->transform;
    const Vector2 gem{150, 150};
    for (int i = -1; i <= 1; ++i)
        AddPicture("Tile", board, i * TILE_STEP, TILE_SIZE, tile);
    AddPicture("Piece", board, -TILE_STEP, gem, own);
    view->clone = AddPicture("Clone", board, 0, gem, own);
    view->enemy = AddPicture("Enemy", board, TILE_STEP, gem, other);
    view->captured = AddPicture("Captured", board, TILE_STEP, gem, own);

    kit::SlicedImage* tipCard =
        kit::Well(look, "Tip", row->transform, kit::CENTER, {0, -190}, {1000, 260});
    kit::Landscape(root, tipCard, kit::CENTER, {LANDSCAPE_HALF, 0}, LANDSCAPE_TIP_SCALE);
    view->tipGroup = tipCard->gameObject->AddComponent<engine::ui::CanvasGroup>();
    for (int line = 0; line < 2; ++line) {
        view->tipLines[line] =
            kit::Text(line == 0 ? "First" : "Second", tipCard->transform, kit::TOP_CENTER,
                      {0, -40.0f - line * 76}, {960, 70}, "", kit::BODY_SIZE, kit::TEXT_WHITE);
    }
    view->tipCount = kit::Text("TipCount", tipCard->transform, kit::BOTTOM_CENTER, {0, 14},
                               {960, 44}, "", kit::SMALL_SIZE, kit::TEXT_SOFT);

    view->countdown = kit::Text("Countdown", root, kit::BOTTOM_CENTER, {0, 330}, {1000, 90}, "",
                                kit::HEADING_SIZE, kit::TEXT_WHITE);
    // Plain bars: a picture stretched this thin would distort its rounded corners.
    engine::ui::Image* track = kit::Picture("Bar", root, kit::BOTTOM_CENTER, {0, 240}, {860, 36},
                                            {}, kit::BUTTON_DISABLED);
    track->raycastTarget = false;
    view->progress = kit::Picture("Progress", track->transform, kit::MIDDLE_LEFT, {0, 0}, {860, 36},
                                  {}, kit::BUTTON_ACCENT);
    view->progress->raycastTarget = false;

    screen->gameObject->SetActive(true);
    view->ShowTip(0);
    view->Animate(0);
    view->Update();
    return view;
}

void RewardedVideoBreak::ShowTip(int index) {
    tipShown = index;
    const std::string tip = text::Tr(TIPS[(firstTip + index) % TIPS.size()]);
    const size_t lineBreak = tip.find('\n');
    tipLines[0]->text = tip.substr(0, lineBreak);
    tipLines[1]->text = lineBreak == std::string::npos ? "" : tip.substr(lineBreak + 1);
    tipCount->text = text::Fill(text::Tr("Tip {1} of {2}"),
                                {std::to_string(index + 1), std::to_string(TIPS_PER_BREAK)});
}

// The little board plays the rule of a move once per tip: the clone grows into the empty
// middle cell, then the enemy's piece next to it turns.
void RewardedVideoBreak::Animate(float tipTime) {
    const float grow = Smooth((tipTime - 1.0f) / 0.7f);
    const float turn = Smooth((tipTime - 2.4f) / 0.6f);
    const float bounce = 1 + 0.06f * std::sin(tipTime * 6.0f) * (1 - grow);
    SetScale(clone, std::max(grow, 0.0f) * (grow < 1 ? 1 : bounce));
    SetScale(enemy, 1 - turn);
    SetScale(captured, turn);
}

void RewardedVideoBreak::Update() {
    if (finished)
        return;
    elapsed += engine::Time::unscaledDeltaTime;
    if (elapsed >= duration) {
        Finish(ShowResult::Finished);
        return;
    }
    const int tip = std::min(TIPS_PER_BREAK - 1, static_cast<int>(elapsed / TIP_SECONDS));
    if (tip != tipShown)
        ShowTip(tip);
    const float tipTime = elapsed - tip * TIP_SECONDS;
    tipGroup->alpha = Smooth(tipTime / FADE_SECONDS);
    Animate(tipTime);
    const int seconds = static_cast<int>(std::ceil(duration - elapsed));
    countdown->text = text::Fill(text::Tr("Reward in {1} s"), {std::to_string(seconds)});
    progress->fillAmount = std::clamp(elapsed / duration, 0.0f, 1.0f);
}

void RewardedVideoBreak::Close() {
    Finish(ShowResult::Skipped);
}

void RewardedVideoBreak::Finish(ShowResult result) {
    if (finished)
        return;
    finished = true;
    engine::Destroy(gameObject);
    auto callback = std::move(closed);
    closed = nullptr;
    if (callback)
        callback(result);
}

}  // namespace hexaflip
