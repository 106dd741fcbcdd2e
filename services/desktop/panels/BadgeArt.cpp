#include "services/desktop/panels/BadgeArt.h"

#include <algorithm>
#include <cmath>

#include "art/Paint.h"

namespace hexaflip {
namespace {

using paint::Coverage;
using paint::Mix;
using paint::ToByte;

}  // namespace

engine::Image BadgeImage(engine::Color colour, bool unlocked, int size) {
    engine::Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    const float centre = size / 2.0f;
    const float outer = size * 0.48f;
    const float rim = size * 0.07f;
    const engine::Color base = unlocked ? colour : engine::Color{0.24f, 0.21f, 0.34f, 1};
    const engine::Color rimColour =
        unlocked ? Mix(colour, {1, 1, 1, 1}, 0.45f) : engine::Color{0.38f, 0.34f, 0.50f, 1};
    const engine::Color shade = Mix(base, {0, 0, 0, 1}, unlocked ? 0.35f : 0.15f);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            const float x = px + 0.5f - centre;
            const float y = py + 0.5f - centre;
            const float d = paint::SdPointyHexagon({x, y}, outer);
            const float alpha = Coverage(d);
            if (alpha <= 0)
                continue;
            // The face is lit from the top; the rim is a lighter band inside the outline.
            const float light = std::clamp(0.5f - y / (2 * outer), 0.0f, 1.0f);
            engine::Color c = Mix(shade, base, light);
            const float inRim = Coverage(-(d + rim));
            c = Mix(rimColour, c, inRim);
            uint8_t* p = &image.rgba[(static_cast<size_t>(py) * size + px) * 4];
            p[0] = ToByte(c.r);
            p[1] = ToByte(c.g);
            p[2] = ToByte(c.b);
            p[3] = ToByte(alpha);
        }
    }
    return image;
}

engine::Color BadgeColour(const AchievementInfo& info) {
    switch (info.Badge) {
        case BadgeShape::ScoreTier: {
            constexpr engine::Color BRONZE{0.72f, 0.45f, 0.22f, 1};
            constexpr engine::Color SILVER{0.62f, 0.66f, 0.74f, 1};
            constexpr engine::Color GOLD{0.93f, 0.70f, 0.18f, 1};
            if (info.Tier <= 2)
                return BRONZE;
            return info.Tier <= 4 ? SILVER : GOLD;
        }
        case BadgeShape::Levels:
            return {0.30f, 0.62f, 0.90f, 1};
        case BadgeShape::Board:
            return {0.95f, 0.45f, 0.18f, 1};
        case BadgeShape::Draw:
            return {0.55f, 0.42f, 0.88f, 1};
        case BadgeShape::OneCell:
            return {0.22f, 0.70f, 0.40f, 1};
        case BadgeShape::Speed:
            return {0.90f, 0.30f, 0.55f, 1};
        case BadgeShape::Near:
            return {0.35f, 0.55f, 0.70f, 1};
    }
    return {1, 1, 1, 1};
}

const char* BadgeSymbol(const AchievementInfo& info) {
    static constexpr const char* TIERS[] = {"250", "500", "1K", "5K", "10K", "15K", "25K"};
    switch (info.Badge) {
        case BadgeShape::ScoreTier:
            return TIERS[std::clamp(info.Tier, 1, 7) - 1];
        case BadgeShape::Draw:
            return "=";
        case BadgeShape::OneCell:
            return "+1";
        case BadgeShape::Near:
            return "-1";
        default:
            return "";
    }
}

}  // namespace hexaflip
