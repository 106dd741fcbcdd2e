/*
 * Builds the game's widgets as trees of engine objects. Kit::Make gathers the sprites first, and
 * the builders take them from the Kit they are given. Box and Fill create each object with its
 * rectangle; Text, Picture and Sliced add something visible to a Box, and buttons, switches,
 * hearts and dialogs are put together from those. Text is measured through the running engine's
 * backend before it is placed, so font sizes, the room for an icon and the ribbon's width follow
 * from the actual string. Builders return pointers to parts that already hang in the tree under
 * the given parent.
 */
#include "kit/Kit.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/BakedBackdrop.h"
#include "kit/HeartsDisplay.h"
#include "kit/KitArt.h"
#include "kit/PressLook.h"
#include "kit/SlicedImage.h"
#include "kit/SoundSwitch.h"
#include "text/Translation.h"

namespace hexaflip::kit {

namespace {

namespace ui = engine::ui;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Transform;

constexpr int ICON_PIXELS = 128;
constexpr int SWITCH_PIXELS = 160;
constexpr float LIP_DEPTH = 12;  // canvas units of the darker edge under a face
constexpr Color RIBBON{0.40f, 0.29f, 0.78f, 1};

// The backdrop's layers, which the baker draws from whenever the window's size changes.
struct BackdropImages {
    Image honeycomb, gradient;
};

// Drawn on the first call and kept until the program ends. AddBackdrop hands out pointers to these
// images, so they must outlive every baker and never move.
const BackdropImages& DrawnBackdropImages() {
    static const BackdropImages images{HoneycombTileImage(),
                                       GradientImage(BACKDROP_TOP, BACKDROP_BOTTOM)};
    return images;
}

// One texture per picture for the engine's life: a scene built again draws with the same
// textures, and the offscreen renderer's scaled copies of them stay good.
engine::Sprite SpriteOf(const std::string& name, const std::function<Image()>& draw) {
    return engine::KeptSprite("kit/" + name, draw);
}

Color Darker(Color c, float t) {
    return {c.r * (1 - t), c.g * (1 - t), c.b * (1 - t), c.a};
}

// The lip, the face on it, and the face's content area.
struct Faced {
    ui::Button* button;
    Transform* face;
    Vector2 faceSize;
};

// The common body of MakeButton and MakeRoundButton. The root object is the lip at full size and
// carries the Button; the face is a child that lies on it. Callers put their icon and label into
// the returned face, not the root, so that they move with it when it sinks.
Faced MakeFaced(const Kit& kit, const engine::Sprite& sprite, float borderPixels, float borderUnits,
                Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                const std::string& name, Style style, std::function<void()> onClick) {
    ui::RectTransform* root = Box(name, parent, anchor, position, size);
    const Color color = StyleColor(style);
    auto* lip = root->gameObject->AddComponent<SlicedImage>();
    lip->sprite = sprite;
    lip->borderPixels = borderPixels;
    lip->borderUnits = borderUnits;
    lip->color = LipColor(color);
    // The face is shorter than the root by the lip and pinned to its top, so the lip shows below
    // it: a 640 x 150 button has a 640 x 138 face and 12 units of lip.
    const Vector2 faceSize{size.x, size.y - LIP_DEPTH};
    SlicedImage* face = Sliced("Face", root->transform, TOP_CENTER, {0, 0}, faceSize, sprite,
                               borderPixels, borderUnits, color);
    // Presses go through the face to the root, where the Button is.
    face->raycastTarget = false;
    auto* button = root->gameObject->AddComponent<ui::Button>();
    // The face shows the press; the lip keeps its colour.
    button->pressedColor = {1, 1, 1, 1};
    button->disabledColor = {1, 1, 1, 1};
    if (onClick)
        button->AddListener(std::move(onClick));
    // PressLook needs both pictures and their resting state. Rest has to equal the position the
    // face was created at, and FaceColor the colour it was given, or the face would change when it
    // returns to rest.
    auto* look = root->gameObject->AddComponent<PressLook>();
    look->Target = button;
    look->Face = face->GetComponent<ui::RectTransform>();
    look->FaceImage = face;
    look->FaceColor = color;
    look->DisabledColor = BUTTON_DISABLED;
    look->LipImage = lip;
    look->Rest = {0, 0};
    look->Depth = LIP_DEPTH;
    (void)kit;
    return {button, face->transform, faceSize};
}

}  // namespace

Kit Kit::Make() {
    Kit kit;
    // Icons are stored by their enum value, which is also how Kit::Icon looks them up. The drawing
    // function captures i by value, so it does not depend on the loop variable.
    for (int i = 0; i < ICON_COUNT; ++i) {
        kit.icons[i] = SpriteOf("icon" + std::to_string(i),
                                [i] { return IconImage(static_cast<kit::Icon>(i), ICON_PIXELS); });
    }
    kit.face = SpriteOf("face", [] { return ButtonFaceImage(); });
    kit.card = SpriteOf("card", CardImage);
    kit.well = SpriteOf("well", WellImage);
    // Copies of the images the baker draws from, so sprite and baked backdrop show the same
    // pixels.
    kit.honeycomb = SpriteOf("honeycomb", [] { return DrawnBackdropImages().honeycomb; });
    kit.gradient = SpriteOf("gradient", [] { return DrawnBackdropImages().gradient; });
    kit.heartFull = SpriteOf("heartFull", [] { return HeartImage(true, ICON_PIXELS); });
    kit.heartEmpty = SpriteOf("heartEmpty", [] { return HeartImage(false, ICON_PIXELS); });
    kit.miniTile = SpriteOf("miniTile", [] { return MiniTileImage(64); });
    kit.musicOn =
        SpriteOf("musicOn", [] { return SwitchImage(kit::Icon::Music, true, SWITCH_PIXELS); });
    kit.musicOff =
        SpriteOf("musicOff", [] { return SwitchImage(kit::Icon::Music, false, SWITCH_PIXELS); });
    kit.soundOn =
        SpriteOf("soundOn", [] { return SwitchImage(kit::Icon::Sound, true, SWITCH_PIXELS); });
    kit.soundOff =
        SpriteOf("soundOff", [] { return SwitchImage(kit::Icon::Sound, false, SWITCH_PIXELS); });
    // FACE_SIZE / 2 here must match the border that MakeRoundButton passes for this sprite.
    kit.roundFace = SpriteOf("roundFace", [] { return ButtonFaceImage(FACE_SIZE / 2.0f); });
    return kit;
}

Color LipColor(Color face) {
    return Darker(face, 0.45f);
}

// There is no default case, so a compiler can warn when a new Style lacks one. Neutral leaves the
// switch and takes the return below it.
Color StyleColor(Style style) {
    switch (style) {
        case Style::Main:
            return BUTTON_MAIN;
        case Style::Accent:
            return BUTTON_ACCENT;
        case Style::Danger:
            return BUTTON_DANGER;
        case Style::Neutral:
            break;
    }
    return BUTTON_NEUTRAL;
}

// Returns 0 when nothing can be measured: no running engine, an empty text, or a size that rounds
// to 0. FitFontSize and Ellipsized take 0 as "leave it as it is".
float TextWidth(const std::string& text, float fontSize) {
    engine::Engine* running = engine::Engine::current();
    // The backend measures at whole pixel sizes, so 39.9 is measured as 40 and widths change in
    // steps, not smoothly with the font size.
    const int pixels = static_cast<int>(std::lround(fontSize));
    if (running == nullptr || text.empty() || pixels <= 0)
        return 0;
    // Measured, not drawn: most texts measured are tries at a cut or a line break that are
    // never shown, and would fill the text cache.
    return static_cast<float>(running->backend().TextWidth(text, pixels));
}

std::string Ellipsized(const std::string& text, float fontSize, float width) {
    static const std::string ELLIPSIS = "\u2026";
    const float measured = TextWidth(text, fontSize);
    if (measured <= width || measured <= 0)
        return text;
    // The characters' starts, so that a cut never splits one.
    std::vector<size_t> starts;
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx, and these are skipped.
    // An accented letter of two bytes therefore counts once.
    for (size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            starts.push_back(i);
    }
    // A first guess in proportion, then one character less until it fits.
    size_t keep = static_cast<size_t>(starts.size() * width / measured);
    // With 20 characters measuring 400 and a width of 300 the guess is 15. The limit of size - 1
    // keeps starts[keep] in range and drops at least one character. The guess is only ever
    // lowered, so the result can be a little shorter than the longest cut that fits.
    for (keep = std::min(keep, starts.size() - 1); keep > 0; --keep) {
        std::string cut = text.substr(0, starts[keep]);
        // Spaces before the cut go, so the ellipsis follows a word directly.
        while (!cut.empty() && cut.back() == ' ')
            cut.pop_back();
        if (TextWidth(cut + ELLIPSIS, fontSize) <= width)
            return cut + ELLIPSIS;
    }
    // Not even one character fits beside the ellipsis. It is returned alone, even if it is itself
    // wider than the width.
    return ELLIPSIS;
}

// Fills lines greedily: words join the current line until the next would make it too wide. Line
// breaks in the text are kept, including empty lines between them.
std::vector<std::string> WrappedLines(const std::string& text, float fontSize, float width) {
    std::vector<std::string> lines;
    size_t start = 0;
    // The test is <=, not <, so an empty text gives one empty line and a text ending in a line
    // break gives an empty last line. When no break is left, find returns npos, which min turns
    // into the text's end, and start then passes the size.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line;
        size_t word = start;
        while (word < end) {
            const size_t space = std::min(text.find(' ', word), end);
            const std::string next = text.substr(word, space - word);
            const std::string longer = line.empty() ? next : line + " " + next;
            // A word on an empty line is accepted whatever its width. Without that check a word
            // that is too wide would push an empty line before it.
            if (!line.empty() && TextWidth(longer, fontSize) > width) {
                lines.push_back(line);
                line = next;
            } else {
                line = longer;
            }
            word = space + 1;
        }
        // The last line of a paragraph is still pending here, because the inner loop stores a line
        // only when a further word overflows it.
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// Shrinks only, never enlarges. Size 56 measuring 400 for a width of 300 gives 56 * 0.75 * 0.95 =
// 39.9. For a width of 200 the result would be 26.6, so the floor of 33.6 applies, and the text
// can still be wider than asked.
float FitFontSize(const std::string& text, float fontSize, float width) {
    const float measured = TextWidth(text, fontSize);
    if (measured <= width || measured <= 0)
        return fontSize;
    // Hinting makes small text a little wider than in proportion.
    return std::max(fontSize * MIN_FONT_SHARE, fontSize * width / measured * 0.95f);
}

ui::RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size) {
    auto* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    // Both anchors are the same point, so sizeDelta is the box's own size rather than a difference
    // from the parent's.
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return rect;
}

ui::RectTransform* Fill(const std::string& name, Transform* parent) {
    auto* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->Stretch();
    return rect;
}

ui::Label* Text(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                Vector2 size, const std::string& text, float fontSize, Color color,
                ui::TextAlignment alignment) {
    auto* label = Box(name, parent, anchor, position, size)->gameObject->AddComponent<ui::Label>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // A translation may run longer than the English the box was laid out for: it then takes
    // a somewhat smaller font instead of running over (the layout check keeps it readable).
    label->bestFit = true;
    return label;
}

namespace {

// A picture of `sprite` in a box of its own; presses go through it.
template <class Shown>
Shown* PictureBox(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                  Vector2 size, const engine::Sprite& sprite, Color color) {
    auto* image = Box(name, parent, anchor, position, size)->gameObject->AddComponent<Shown>();
    image->sprite = sprite;
    image->color = color;
    // Callers that want the picture to take presses switch this on again, as MakeSwitch and
    // MakeDialog do.
    image->raycastTarget = false;
    return image;
}

}  // namespace

ui::Image* Picture(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                   Vector2 size, const engine::Sprite& sprite, Color color) {
    return PictureBox<ui::Image>(name, parent, anchor, position, size, sprite, color);
}

SlicedImage* Sliced(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                    Vector2 size, const engine::Sprite& sprite, float borderPixels,
                    float borderUnits, Color color) {
    auto* image = PictureBox<SlicedImage>(name, parent, anchor, position, size, sprite, color);
    image->borderPixels = borderPixels;
    image->borderUnits = borderUnits;
    return image;
}

SlicedImage* Card(const Kit& kit, const std::string& name, Transform* parent, Vector2 anchor,
                  Vector2 position, Vector2 size) {
    return Sliced(name, parent, anchor, position, size, kit.card, CARD_BORDER_PIXELS, 60);
}

SlicedImage* Well(const Kit& kit, const std::string& name, Transform* parent, Vector2 anchor,
                  Vector2 position, Vector2 size) {
    return Sliced(name, parent, anchor, position, size, kit.well, FACE_BORDER, 32, CARD_INSET);
}

ui::Button* MakeButton(const Kit& kit, Transform* parent, Vector2 anchor, Vector2 position,
                       Vector2 size, const std::string& name, const std::string& label,
                       kit::Icon icon, Style style, std::function<void()> onClick) {
    // At most half the height, so that the upper and lower corners together are no taller than the
    // button: 36 at a height of 150, 30 at a height of 60.
    const float corner = std::min(36.0f, size.y / 2);
    Faced faced = MakeFaced(kit, kit.face, FACE_BORDER, corner, parent, anchor, position, size,
                            name, style, std::move(onClick));
    const float h = faced.faceSize.y;
    const float iconSize = h * 0.5f;
    if (label.empty()) {
        Picture("Icon", faced.face, CENTER, {0, 0}, {iconSize, iconSize}, kit.Icon(icon));
        return faced.button;
    }
    // Icon and text as one group, centred; a long label takes a smaller font rather than
    // running out of the face. Where that font would be much smaller, the label keeps more of
    // its size and the icon goes (a narrow button with a long translation).
    const float fullSize = std::min(BUTTON_TEXT_SIZE, h * 0.42f);
    // Keeps a quarter of the face's height free at either end. For a 640 x 150 button h is 138 and
    // 571 units remain for icon, gap and text.
    const float textRoom = faced.faceSize.x - h * 0.5f;
    bool hasIcon = icon != kit::Icon::None;
    float gap = hasIcon ? h * 0.15f : 0;
    float room = textRoom - (hasIcon ? iconSize + gap : 0);
    float fontSize = FitFontSize(label, fullSize, room);
    constexpr float SMALLEST_BESIDE_ICON = 0.85f;
    // In that button the icon and gap take 89.7, leaving 481.3. A label measuring 600 at size 56
    // would drop to about 42.7 there, below the limit of 47.6, so the icon goes and the label gets
    // about 50.6 in the full 571.
    if (hasIcon && fontSize < fullSize * SMALLEST_BESIDE_ICON) {
        hasIcon = false;
        gap = 0;
        room = textRoom;
        fontSize = FitFontSize(label, fullSize, room);
    }
    // The box is 8% wider than the measured text where there is room, so that small differences in
    // width do not make the label's bestFit shrink it.
    const float textWidth = std::min(room, TextWidth(label, fontSize) * 1.08f);
    const float group = (hasIcon ? iconSize + gap : 0) + textWidth;
    // A label measuring 200 gets a box of 216. With icon and gap the group is 305.7 wide, so the
    // icon starts at about 167 and the text at about 257.
    const float left = (faced.faceSize.x - group) / 2;
    if (hasIcon)
        Picture("Icon", faced.face, MIDDLE_LEFT, {left, 0}, {iconSize, iconSize}, kit.Icon(icon));
    Text("Label", faced.face, MIDDLE_LEFT, {left + group - textWidth, 0}, {textWidth, h * 0.8f},
         label, fontSize);
    return faced.button;
}

ui::Button* MakeRoundButton(const Kit& kit, Transform* parent, Vector2 anchor, Vector2 position,
                            float diameter, const std::string& name, kit::Icon icon, Style style,
                            std::function<void()> onClick) {
    // The height includes the lip because MakeFaced takes it off again, which leaves a square
    // face: a diameter of 130 makes a 130 x 142 button. The border of half the diameter rounds
    // that square into a circle.
    Faced faced =
        MakeFaced(kit, kit.roundFace, FACE_SIZE / 2.0f, diameter / 2, parent, anchor, position,
                  {diameter, diameter + LIP_DEPTH}, name, style, std::move(onClick));
    const float iconSize = diameter * 0.52f;
    Picture("Icon", faced.face, CENTER, {0, 0}, {iconSize, iconSize}, kit.Icon(icon));
    return faced.button;
}

namespace {

// One builder for both switches. They differ in the names of their image member and toggle method,
// so the branch is chosen at compile time; an ordinary if would have to compile both branches for
// each type.
template <class Switch>
ui::Button* MakeSwitch(const std::string& name, const std::string& caption, Transform* parent,
                       Vector2 anchor, Vector2 position, float diameter, const engine::Sprite& on,
                       const engine::Sprite& off) {
    ui::Image* image = Picture(name, parent, anchor, position, {diameter, diameter}, on);
    // Picture turns presses off, but here the picture is the button itself.
    image->raycastTarget = true;
    // The caption hangs below the picture: its bottom edge is 46 units under the picture's and it
    // is 42 tall, which leaves a gap of 4.
    Text("Caption", image->transform, BOTTOM_CENTER, {0, -46}, {diameter + 80, 42}, caption, 32,
         TEXT_SOFT);
    auto* control = image->gameObject->template AddComponent<Switch>();
    // The order is on, then off.
    control->ButtonSprite = {on, off};
    auto* button = image->gameObject->template AddComponent<ui::Button>();
    if constexpr (std::is_same_v<Switch, MusicButton>) {
        control->MusicImage = image;
        // The listener keeps a bare pointer to the switch. Switch and button sit on the same
        // object, so neither is meant to be removed without the other.
        button->AddListener([control] { control->ToggleMusic(); });
    } else {
        control->SoundImage = image;
        button->AddListener([control] { control->ToggleSound(); });
    }
    return button;
}

}  // namespace

ui::Button* MakeMusicSwitch(const Kit& kit, Transform* parent, Vector2 anchor, Vector2 position,
                            float diameter) {
    return MakeSwitch<MusicButton>("MusicButton", text::Tr("Music"), parent, anchor, position,
                                   diameter, kit.musicOn, kit.musicOff);
}

ui::Button* MakeSoundSwitch(const Kit& kit, Transform* parent, Vector2 anchor, Vector2 position,
                            float diameter) {
    return MakeSwitch<SoundButton>("SoundButton", text::Tr("Sound"), parent, anchor, position,
                                   diameter, kit.soundOn, kit.soundOff);
}

// Creates every part the display may need, whatever the number of hearts. All slots start at the
// same place; HeartsDisplay spreads them out and hides the surplus on its first update with a
// record.
HeartsDisplay* MakeHearts(const Kit& kit, const std::string& name, Transform* parent,
                          Vector2 anchor, Vector2 position, Vector2 size, float captionSize) {
    ui::RectTransform* block = Box(name, parent, anchor, position, size);
    auto* display = block->gameObject->AddComponent<HeartsDisplay>();
    display->FullHeart = kit.heartFull;
    display->EmptyHeart = kit.heartEmpty;
    const float captionHeight = captionSize * 1.4f;
    // The side of three slots across the block; fewer do not grow past it, more shrink.
    display->RowWidth = size.x;
    // The height left above the caption limits the slot too. A block of 600 x 200 with a caption
    // size of 36 leaves 149.6, which is less than 600 / 3.3 = 181.8.
    display->LargestSlot = std::min(size.y - captionHeight, size.x / 3.3f);
    const float slot = display->LargestSlot;
    for (int i = 0; i < HeartsDisplay::MAX_SLOTS; ++i) {
        display->Slots.push_back(Picture("Heart" + std::to_string(i + 1), block->transform,
                                         TOP_CENTER, {0, 0}, {slot, slot}, kit.heartFull));
    }
    display->Count = Text("HeartsCount", block->transform, TOP_CENTER, {0, 0}, {slot, slot}, "",
                          slot * 0.5f, TEXT_WHITE, ui::TextAlignment::MiddleLeft);
    // HeartsDisplay reads this flag to tell its two layouts apart, so the count stays off until a
    // layout asks for it.
    display->Count->gameObject->SetActive(false);
    display->Caption = Text("HeartsCaption", block->transform, BOTTOM_CENTER, {0, 0},
                            {size.x, captionHeight}, text::Tr("full"), captionSize, TEXT_SOFT);
    return display;
}

void AddBackdrop(const Kit& kit, Transform* parent) {
    GameObject* backdrop = Fill("Backdrop", parent)->gameObject;
    auto* baker = backdrop->AddComponent<BackdropBaker>();
    // The gradient until the first draw bakes the whole backdrop: opaque either way, so the
    // screen hides what is behind it from its first frame.
    auto* picture = backdrop->AddComponent<ui::Image>();
    picture->sprite = kit.gradient;
    baker->target = picture;
    // The baker gets the pixels themselves, not the sprites, and does not own them.
    baker->gradient = &DrawnBackdropImages().gradient;
    baker->honeycomb = &DrawnBackdropImages().honeycomb;
    baker->tileUnits = {static_cast<float>(HONEYCOMB_TILE_WIDTH),
                        static_cast<float>(HONEYCOMB_TILE_HEIGHT)};
}

ui::Panel* MakeScreen(const Kit& kit, const std::string& name, Transform* canvas) {
    ui::RectTransform* panel = Fill(name, canvas);
    AddBackdrop(kit, panel->transform);
    // The children are built first and the panel hidden last, so showing it later takes a single
    // SetActive.
    panel->gameObject->SetActive(false);
    return panel;
}

// Walks through all live components on each call, so the cost grows with the scene. It needs a
// running engine. A mark counts only if its object and all its parents are active, so dialogs that
// are built but hidden do not.
bool DialogShown() {
    for (engine::Component* component : engine::Engine::current()->liveComponents()) {
        auto* mark = dynamic_cast<DialogMark*>(component);
        if (mark && !mark->IsDestroyed() && mark->gameObject->activeInHierarchy())
            return true;
    }
    return false;
}

Dialog MakeDialog(const Kit& kit, const std::string& name, Transform* canvas,
                  const std::string& title, Vector2 cardSize) {
    Dialog dialog;
    dialog.panel = Fill(name, canvas);
    // DialogShown finds dialogs by this mark alone.
    dialog.panel->gameObject->AddComponent<DialogMark>();
    // The scrim catches every press that misses the card, so the board below takes none.
    auto* scrim = dialog.panel->gameObject->AddComponent<ui::Image>();
    scrim->color = SCRIM;
    SlicedImage* card = Card(kit, "Card", dialog.panel->transform, CENTER, {0, -40}, cardSize);
    // Presses on the card's empty areas stop at the card.
    card->raycastTarget = true;
    dialog.card = card->transform;
    // The ribbon grows with a longer title (some languages need more letters), out over the
    // card's edges if need be; only a title longer still takes a smaller font.
    constexpr float TITLE_FONT = 76, TITLE_MARGIN = 60;
    // For a card 860 wide the ribbon is between 760 and 900 wide. A title measuring 250 would need
    // 330 and gets 760; one measuring 800 would need 924 and gets 900.
    const float narrowest = std::min(cardSize.x - 80, 760.0f);
    const float widest = std::max(cardSize.x + 40, narrowest);
    const float fontSize = FitFontSize(title, TITLE_FONT, widest - TITLE_MARGIN);
    const float ribbonWidth =
        std::clamp(TextWidth(title, fontSize) * 1.08f + TITLE_MARGIN, narrowest, widest);
    // The ribbon is 140 tall and raised by 70, so it straddles the card's top edge, half above and
    // half below.
    SlicedImage* ribbon = Sliced("Ribbon", card->transform, TOP_CENTER, {0, 70}, {ribbonWidth, 140},
                                 kit.face, FACE_BORDER, 44, RIBBON);
    dialog.title = Text("Title", ribbon->transform, CENTER, {0, 4},
                        {ribbonWidth - TITLE_MARGIN, 120}, title, fontSize, TITLE_GOLD);
    dialog.panel->gameObject->SetActive(false);
    return dialog;
}

}  // namespace hexaflip::kit
