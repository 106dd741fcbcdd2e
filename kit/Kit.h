#pragma once

// The widget kit of the game's screens: the look every panel shares, built from pictures drawn
// by code (KitArt) in the game's palette (Palette.h).
//
//   kit::Kit kit = kit::Kit::Make();                       // once per scene build
//   kit::Dialog pause = kit::MakeDialog(kit, "DialogPause", canvas, "Paused", {860, 1000});
//   kit::MakeButton(kit, pause.card, kit::TOP_CENTER, {0, -220}, {640, 150}, "Resume",
//                   "Resume", kit::Icon::Play, kit::Style::Main, [] { ... });
//   kit::MakeMusicSwitch(kit, pause.card, kit::BOTTOM_CENTER, {-90, 60});
//
// Positions are anchored positions in canvas units (the canvas is 1080 x 1920 at its reference
// size, y up); `anchor` is both the anchor and the pivot, so {0, -40} under TOP_CENTER is 40
// units below the parent's top edge. Panels come back inactive: show them through ModalDialog.
// A button is one object named `name` with a Button; its label child is "Label". While held,
// its face sinks (PressLook); `interactable = false` greys it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "kit/Icon.h"
#include "kit/Palette.h"
#include "kit/SlicedImage.h"

namespace engine {
class Transform;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace hexaflip::kit {

class HeartsDisplay;

using engine::Vector2;

inline constexpr Vector2 TOP_LEFT{0, 1};
inline constexpr Vector2 TOP_CENTER{0.5f, 1};
inline constexpr Vector2 TOP_RIGHT{1, 1};
inline constexpr Vector2 MIDDLE_LEFT{0, 0.5f};
inline constexpr Vector2 CENTER{0.5f, 0.5f};
inline constexpr Vector2 MIDDLE_RIGHT{1, 0.5f};
inline constexpr Vector2 BOTTOM_LEFT{0, 0};
inline constexpr Vector2 BOTTOM_CENTER{0.5f, 0};
inline constexpr Vector2 BOTTOM_RIGHT{1, 0};

// Font sizes in canvas units.
inline constexpr float TITLE_SIZE = 96;
inline constexpr float HEADING_SIZE = 64;
inline constexpr float BUTTON_TEXT_SIZE = 56;
inline constexpr float BODY_SIZE = 44;
inline constexpr float SMALL_SIZE = 36;

// The kit's sprites (the pixels are drawn once per run; the textures once per engine and kept
// with it, so every scene built on it shares them).
struct Kit {
    static Kit Make();

    engine::Sprite Icon(kit::Icon icon) const { return icons[static_cast<int>(icon)]; }

    std::array<engine::Sprite, ICON_COUNT> icons;
    engine::Sprite face;       // button faces, nine-slice, tinted
    engine::Sprite roundFace;  // round button faces
    engine::Sprite card;       // dialog cards, nine-slice
    engine::Sprite well;       // insets in cards, nine-slice, tinted
    engine::Sprite honeycomb;
    engine::Sprite gradient;
    engine::Sprite heartFull, heartEmpty;
    engine::Sprite miniTile;
    engine::Sprite musicOn, musicOff, soundOn, soundOff;
};

enum class Style {
    Main,     // go on: play, resume, next
    Accent,   // a second way on: a video, a purchase
    Neutral,  // everything else
    Danger,   // spends a heart or leaves the game
};
engine::Color StyleColor(Style style);
// The darker edge under a button face of this colour.
engine::Color LipColor(engine::Color face);

// The width of a line of text in canvas units, as the running backend renders it, and the
// font size (down to MIN_FONT_SHARE of `fontSize`) at which it fits `width`.
inline constexpr float MIN_FONT_SHARE = 0.6f;
float TextWidth(const std::string& text, float fontSize);
float FitFontSize(const std::string& text, float fontSize, float width);
// `text` as it fits `width` at `fontSize`: whole, or cut at a character with an ellipsis.
std::string Ellipsized(const std::string& text, float fontSize, float width);
// A paragraph as the lines that fit `width` at `fontSize`, broken at spaces (and at a line
// break); a word wider than `width` has a line of its own. A translation is as long as its
// language needs, so texts of several lines are laid out from this, not broken by hand.
std::vector<std::string> WrappedLines(const std::string& text, float fontSize, float width);

// Placement. A Text's label shrinks (bestFit) where its text would not fit its box.
engine::ui::RectTransform* Box(const std::string& name, engine::Transform* parent, Vector2 anchor,
                               Vector2 position, Vector2 size);
engine::ui::RectTransform* Fill(const std::string& name, engine::Transform* parent);
engine::ui::Label* Text(
    const std::string& name, engine::Transform* parent, Vector2 anchor, Vector2 position,
    Vector2 size, const std::string& text, float fontSize, engine::Color color = TEXT_WHITE,
    engine::ui::TextAlignment alignment = engine::ui::TextAlignment::MiddleCenter);
engine::ui::Image* Picture(const std::string& name, engine::Transform* parent, Vector2 anchor,
                           Vector2 position, Vector2 size, const engine::Sprite& sprite,
                           engine::Color color = TEXT_WHITE);
SlicedImage* Sliced(const std::string& name, engine::Transform* parent, Vector2 anchor,
                    Vector2 position, Vector2 size, const engine::Sprite& sprite,
                    float borderPixels, float borderUnits, engine::Color color = TEXT_WHITE);
// A dialog card's backdrop, for anything that floats over the board.
SlicedImage* Card(const Kit& kit, const std::string& name, engine::Transform* parent,
                  Vector2 anchor, Vector2 position, Vector2 size);
// A rounded inset in a card, for numbers and pictures.
SlicedImage* Well(const Kit& kit, const std::string& name, engine::Transform* parent,
                  Vector2 anchor, Vector2 position, Vector2 size);

// Controls. A label-less button shows its icon alone, centred.
engine::ui::Button* MakeButton(const Kit& kit, engine::Transform* parent, Vector2 anchor,
                               Vector2 position, Vector2 size, const std::string& name,
                               const std::string& label, kit::Icon icon, Style style,
                               std::function<void()> onClick);
engine::ui::Button* MakeRoundButton(const Kit& kit, engine::Transform* parent, Vector2 anchor,
                                    Vector2 position, float diameter, const std::string& name,
                                    kit::Icon icon, Style style, std::function<void()> onClick);
// The music and sound switches (MusicButton, SoundButton) as round drawn icons; off shows a
// grey plate with a red slash. Named "MusicButton" and "SoundButton", with the caption "Music"
// or "Sound" below them.
engine::ui::Button* MakeMusicSwitch(const Kit& kit, engine::Transform* parent, Vector2 anchor,
                                    Vector2 position, float diameter = 130);
engine::ui::Button* MakeSoundSwitch(const Kit& kit, engine::Transform* parent, Vector2 anchor,
                                    Vector2 position, float diameter = 130);
// One heart slot per MaxHearts (a heart and its count above HeartsDisplay::MAX_SLOTS), with the
// countdown caption below them; `size` is the whole block's.
HeartsDisplay* MakeHearts(const Kit& kit, const std::string& name, engine::Transform* parent,
                          Vector2 anchor, Vector2 position, Vector2 size,
                          float captionSize = SMALL_SIZE);

// Panels. A screen covers the whole window with the honeycomb backdrop (start, level select,
// help); a dialog dims what lies below it and shows a card with a title ribbon. Both are
// stretched over the canvas (anchored position 0, 0) and come back inactive.
engine::ui::Panel* MakeScreen(const Kit& kit, const std::string& name, engine::Transform* canvas);
// The honeycomb backdrop alone, filling `parent`.
void AddBackdrop(const Kit& kit, engine::Transform* parent);

// Marks the panel of a dialog, so that what floats over the screen (a banner) can keep clear of
// its card and title while it shows.
class DialogMark : public engine::Component {};
// True while some dialog is shown on any canvas.
bool DialogShown();

struct Dialog {
    engine::ui::Panel* panel = nullptr;
    engine::Transform* card = nullptr;  // lay the dialog's content out in here
    engine::ui::Label* title = nullptr;
};
Dialog MakeDialog(const Kit& kit, const std::string& name, engine::Transform* canvas,
                  const std::string& title, Vector2 cardSize);

}  // namespace hexaflip::kit
