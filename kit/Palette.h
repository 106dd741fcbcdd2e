#pragma once

// The colours of the game's screens. The sides' colours and the honeycomb backdrop are the
// world's own (art/BoardColors.h), so every panel sits in the same world.

#include <algorithm>
#include <cmath>

#include "art/BoardColors.h"
#include "engine/Pixels.h"

namespace hexaflip::kit {

using engine::Color;

// The honeycomb backdrop, the world's own.
using BoardColors::BACKDROP_BOTTOM;
using BoardColors::BACKDROP_SEAM;
using BoardColors::BACKDROP_TOP;
// Behind a dialog: the board stays faintly visible.
inline constexpr Color SCRIM{0.03f, 0.02f, 0.08f, 0.72f};

// Dialog cards.
inline constexpr Color CARD_FILL{0.15f, 0.11f, 0.30f, 1};
inline constexpr Color CARD_BORDER{0.55f, 0.47f, 0.90f, 1};
inline constexpr Color CARD_INSET{0.09f, 0.06f, 0.19f, 1};  // wells for numbers and pictures

// Text.
inline constexpr Color TITLE_GOLD{1.0f, 0.80f, 0.30f, 1};
inline constexpr Color TEXT_WHITE{1, 1, 1, 1};
inline constexpr Color TEXT_SOFT{0.80f, 0.76f, 0.95f, 1};
inline constexpr Color TEXT_WARN{1.0f, 0.62f, 0.45f, 1};

// The two sides, as on the board.
inline constexpr Color PLAYER1 = BoardColors::PLAYER1_COLOR;
inline constexpr Color PLAYER2 = BoardColors::PLAYER2_COLOR;

// A colour taken `amount` of the way to white.
constexpr Color Lightened(Color c, float amount) {
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}
// The sides' names and counts: their colours, lighter, so they read on the dark panels.
inline constexpr Color PLAYER1_TEXT = Lightened(PLAYER1, 0.4f);
inline constexpr Color PLAYER2_TEXT = Lightened(PLAYER2, 0.4f);

// `top` laid over an opaque `bottom` by its alpha.
constexpr Color Over(Color top, Color bottom) {
    return {top.r * top.a + bottom.r * (1 - top.a), top.g * top.a + bottom.g * (1 - top.a),
            top.b * top.a + bottom.b * (1 - top.a), 1};
}
// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black and white): 4.5 is
// the least that keeps body text readable.
inline float ContrastRatio(Color a, Color b) {
    const auto linear = [](float c) {
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    const auto luminance = [&](Color c) {
        return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
    };
    const float la = luminance(a);
    const float lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// Button faces by role.
inline constexpr Color BUTTON_MAIN{0.20f, 0.72f, 0.36f, 1};     // go on: play, resume, next
inline constexpr Color BUTTON_ACCENT{0.95f, 0.55f, 0.15f, 1};   // a second way to go on
inline constexpr Color BUTTON_NEUTRAL{0.38f, 0.30f, 0.72f, 1};  // everything else
inline constexpr Color BUTTON_DANGER{0.86f, 0.24f, 0.32f, 1};   // spends a heart, leaves
inline constexpr Color BUTTON_DISABLED{0.36f, 0.34f, 0.42f, 1};

// Hearts and switches.
inline constexpr Color HEART_FULL{0.92f, 0.16f, 0.26f, 1};
inline constexpr Color HEART_EMPTY{0.30f, 0.25f, 0.45f, 1};
inline constexpr Color SWITCH_ON{0.20f, 0.72f, 0.36f, 1};
inline constexpr Color SWITCH_OFF{0.33f, 0.31f, 0.40f, 1};
inline constexpr Color SWITCH_SLASH{0.95f, 0.25f, 0.28f, 1};

}  // namespace hexaflip::kit
