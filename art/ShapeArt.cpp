/*
 * Paints pictures by evaluating signed distances, negative inside a shape, at points of a canvas
 * measured in shape units rather than pixels. Apart from Honeycomb, a picture is a stack of
 * layers, back to front: a lambda gives the colour at a point, and Coverage turns a distance into
 * an anti-aliased alpha. Tile pictures use the board's world units, the square ones -1..1, and y
 * grows downwards in both. Honeycomb works out its pixels directly and writes bytes. Nothing is
 * kept between calls, so equal arguments repeat the same shapes.
 */
#include "art/ShapeArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "art/Paint.h"

namespace hexaflip::ShapeArt {
namespace {

using namespace paint;

constexpr float PI = std::numbers::pi_v<float>;

// The board tile scaled about its centre.
std::array<Vec2, 6> HexTileVertices(float scale) {
    // At scale 1 this gives r 0.48, a 0.24 and h 0.42. The corners must stay in order round the
    // outline, since the polygon distance joins neighbours in the array.
    const float r = HEX_TILE_WIDTH / 2 * scale;
    const float a = HEX_TILE_TOP_HALF_WIDTH * scale;
    const float h = HEX_TILE_HEIGHT / 2 * scale;
    return {{{r, 0}, {a, h}, {-a, h}, {-r, 0}, {-a, -h}, {a, -h}}};
}

// A regular hexagon with a vertex at the top.
std::array<Vec2, 6> PointyHexVertices(float radius) {
    std::array<Vec2, 6> v;
    for (int k = 0; k < 6; ++k) {
        // k = 0 is -90 degrees, which is (0, -radius): the top, because y grows downwards. Corners
        // with the same k lie on one ray whatever the radius, and FacetedGem relies on that to
        // join its table to its outline.
        const float angle = -PI / 2 + k * PI / 3;
        v[k] = {radius * std::cos(angle), radius * std::sin(angle)};
    }
    return v;
}

// A heart with its point at the origin and its lobes above (y up), about 1.2 wide and 1.1 high.
float SdHeart(Vec2 p) {
    // The heart is symmetric, so only the right half is worked out. Above the line x + y = 1 the
    // nearest edge is the lobe, an arc about (0.25, 0.75) that runs through (0, 1) and (0.5, 0.5).
    p.x = std::abs(p.x);
    if (p.y + p.x > 1) {
        return Length(p - Vec2{0.25f, 0.75f}) - std::sqrt(2.0f) / 4;
    }
    const Vec2 top = p - Vec2{0, 1};
    // Below that line the nearest edge is either the notch at (0, 1) or the diagonal side y = x. m
    // is the foot of the perpendicular on the diagonal, held at the tip for points beneath it. For
    // (0.6, 0.2), m is 0.4 and the distance 0.28, positive because x > y means outside.
    const float m = 0.5f * std::max(p.x + p.y, 0.0f);
    const Vec2 diagonal = p - Vec2{m, m};
    return std::sqrt(std::min(Dot(top, top), Dot(diagonal, diagonal))) *
           (p.x - p.y > 0 ? 1.0f : -1.0f);
}

// Square pictures span -1..1 in both directions.
Canvas SquareCanvas(int size) {
    return Canvas(size, size, 2, 2);
}
// The same, painted in bands side by side (PaintInBands): for the large pictures of the
// start-up screen.
Image PaintSquare(int size, const std::function<void(Canvas&)>& paint) {
    return PaintInBands(size, size, 2, 2, paint);
}
Canvas TileCanvas(int width, int height) {
    return Canvas(width, height, HEX_TILE_WIDTH, HEX_TILE_HEIGHT);
}

// A soft shadow under round shapes.
void PaintShadow(Canvas& canvas, Vec2 offset, float radius, float opacity) {
    canvas.Layer([&](Vec2 p) {
        const float d = SdCircle(p - offset, radius);
        // The ramp is centred on the circle's edge: full opacity from 0.07 inside, half on the
        // edge, nothing from 0.07 outside.
        return WithAlpha(BLACK, opacity * Clamp01(0.5f - d / 0.14f));
    });
}

// Lays a full plate in the rim colour and then a smaller face over it, so the rim is simply what
// the face leaves uncovered. With scales 0.94 and 0.84 that is a band about 0.042 wide. A
// translucent fill lets the rim colour show through the face.
void PaintPlate(Canvas& canvas, float outerScale, float faceScale, Color fill, Color rim) {
    const auto outer = HexTileVertices(outerScale);
    const auto face = HexTileVertices(faceScale);
    // Subtracting this from a polygon's distance pushes the sides out by 0.03 and rounds the
    // corners. Both plates use the same value, so it does not alter the width of the rim.
    const float rounding = 0.03f;
    canvas.Layer([&](Vec2 p) {
        const float d = SdPolygon(p, outer) - rounding;
        return WithAlpha(rim, rim.a * canvas.Coverage(d));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = SdPolygon(p, face) - rounding;
        // Runs from 0 at the tile's top (y = -0.42) to 1 at its bottom, so the face goes from
        // lighter to darker.
        const float t = Clamp01(p.y / HEX_TILE_HEIGHT + 0.5f);
        const Color shade = Mix(Lighten(fill, 0.14f), Darken(fill, 0.10f), t);
        return WithAlpha(shade, fill.a * canvas.Coverage(d));
    });
    // A light bevel along the upper edges of the face, a shadow along the lower ones.
    canvas.Layer([&](Vec2 p) {
        const float d = SdPolygon(p, face) - rounding;
        // A strip from 0.005 to 0.023 inside the face's edge. Its strength falls to zero at half
        // height, so the white and the black parts meet without a visible step at the side
        // corners.
        const float band = canvas.Coverage(std::abs(d + 0.014f) - 0.009f);
        const float upper = Clamp01(-p.y / (HEX_TILE_HEIGHT / 2));
        const float lower = Clamp01(p.y / (HEX_TILE_HEIGHT / 2));
        if (upper > 0) {
            return WithAlpha(WHITE, 0.35f * band * upper);
        }
        return WithAlpha(BLACK, 0.22f * band * lower);
    });
}

// A small deterministic generator for the splatter's shape (the engine has no game randomness).
class ShapeNoise {
  public:
    // The multiplication and the constant keep seed 0 from starting at state 0, which the xor and
    // shift steps in Next could never leave.
    explicit ShapeNoise(uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    float Next() {  // 0..1
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The low 24 bits fit a float exactly, so the result can be 0 but stays below 1.
        // Splatter's arm count depends on that upper limit.
        return (state_ & 0xffffff) / float(0x1000000);
    }
    float Between(float lo, float hi) { return lo + (hi - lo) * Next(); }

  private:
    uint32_t state_;
};

}  // namespace

// Folds the point into one quadrant and compares it with the slanted edge at that height. At y =
// 0.21 the limit is 0.48 - 0.24 * 0.5 = 0.36, so x = 0.3 is inside and x = 0.4 is not. The edge
// itself counts as inside, so two neighbouring tiles can both accept a point on their common edge.
bool InsideHexTile(float x, float y) {
    const float ay = std::abs(y);
    const float h = HEX_TILE_HEIGHT / 2;
    const float r = HEX_TILE_WIDTH / 2;
    return ay <= h && std::abs(x) <= r - (r - HEX_TILE_TOP_HALF_WIDTH) * ay / h;
}

Image HexTile(int width, int height, Color fill, Color rim) {
    Canvas canvas = TileCanvas(width, height);
    PaintPlate(canvas, 0.94f, 0.84f, fill, rim);
    return canvas.ToImage();
}

Image BlockerTile(int width, int height, Color fill, Color rim) {
    Canvas canvas = TileCanvas(width, height);
    PaintPlate(canvas, 0.94f, 0.84f, Darken(fill, 0.25f), rim);
    const float arm = 0.16f;
    // The smaller of two distances is the union of the two shapes, here the two strokes of the
    // cross. Subtracting 0.035 gives them that half width and round ends.
    const auto cross = [&](Vec2 p) {
        return std::min(SdSegment(p, {-arm, -arm}, {arm, arm}),
                        SdSegment(p, {-arm, arm}, {arm, -arm})) -
               0.035f;
    };
    // Carved: a light lip below the groove, the dark groove itself above it.
    canvas.Layer([&](Vec2 p) {
        // The same cross moved down by 0.012 and painted first, so the groove covers all but a
        // sliver along its lower edges.
        return WithAlpha(Lighten(fill, 0.2f), 0.6f * canvas.Coverage(cross(p - Vec2{0, 0.012f})));
    });
    canvas.Layer([&](Vec2 p) { return WithAlpha(Darken(fill, 0.6f), canvas.Coverage(cross(p))); });
    return canvas.ToImage();
}

Image GlossyGem(int size, Color base) {
    // The painting is done in bands, so this body draws only on the canvas it is handed and
    // changes nothing outside it.
    return PaintSquare(size, [&](Canvas& canvas) {
        const float radius = 0.84f;
        PaintShadow(canvas, {0.04f, 0.09f}, 0.86f, 0.35f);
        canvas.Layer([&](Vec2 p) {
            // The shade depends on the distance from a bright spot at the upper left. The farthest
            // point of the body is about 1.30 from it, giving t = 0.90, so the full dark shade is
            // approached but not reached.
            const float t = Clamp01(Length(p - Vec2{-0.3f, -0.35f}) / 1.45f);
            const Color body = Mix(Lighten(base, 0.4f), Darken(base, 0.28f), t);
            return WithAlpha(body, base.a * canvas.Coverage(SdCircle(p, radius)));
        });
        canvas.Layer([&](Vec2 p) {
            // A ring from 0.78 to 0.84, whose outer side coincides with the edge of the body.
            const float d = std::abs(Length(p) - (radius - 0.03f)) - 0.03f;
            return WithAlpha(Darken(base, 0.55f), canvas.Coverage(d));
        });
        // The engraved ring: a dark groove with a light lip on its lower side.
        canvas.Layer([&](Vec2 p) {
            // Shifted down by 0.025 and slightly thinner than the groove painted next, so about
            // 0.015 of it is left showing below the groove.
            const float d = std::abs(Length(p - Vec2{0, 0.025f}) - 0.5f) - 0.025f;
            return WithAlpha(Lighten(base, 0.45f), 0.55f * canvas.Coverage(d));
        });
        canvas.Layer([&](Vec2 p) {
            const float d = std::abs(Length(p) - 0.5f) - 0.035f;
            return WithAlpha(Darken(base, 0.35f), 0.85f * canvas.Coverage(d));
        });
        // Gloss: a tilted ellipse of light near the top left, and a faint reflection bottom right.
        canvas.Layer([&](Vec2 p) {
            const Vec2 q = p - Vec2{-0.26f, -0.42f};
            const float c = std::cos(-0.5f), s = std::sin(-0.5f);
            // Turns the point into the ellipse's axes and divides by the half axes 0.36 and 0.17,
            // which makes the ellipse a unit circle.
            const Vec2 r{(q.x * c - q.y * s) / 0.36f, (q.x * s + q.y * c) / 0.17f};
            // Scaling by the short half axis brings the value back to canvas units. It is exact
            // only across the short axis; along the long one it is too small, which softens the
            // two ends.
            const float d = (Length(r) - 1) * 0.17f;
            const float fade = 0.55f + 0.4f * Clamp01(-r.y);
            return WithAlpha(WHITE, fade * canvas.Coverage(d));
        });
        canvas.Layer([&](Vec2 p) {
            const float d = SdCircle(p - Vec2{0.38f, 0.4f}, 0.08f);
            return WithAlpha(WHITE, 0.3f * canvas.Coverage(d));
        });
    });
}

Image FacetedGem(int size, Color base) {
    return PaintSquare(size, [&](Canvas& canvas) {
        const auto outer = PointyHexVertices(0.86f);
        const auto table = PointyHexVertices(0.46f);
        // Unit length, pointing towards the light at the upper left, so the dot product below is a
        // cosine in -1..1.
        const Vec2 light = Vec2{-0.45f, -0.9f} * (1 / Length(Vec2{-0.45f, -0.9f}));
        PaintShadow(canvas, {0.04f, 0.09f}, 0.82f, 0.35f);
        // Crown facets: each of the six lit by how much it faces the light.
        canvas.Layer([&](Vec2 p) {
            const float angle = std::atan2(p.y, p.x) + PI / 2;
            // Sector 0 starts at the top corner. The quotient can be as low as -1.5, so 6 is added
            // to keep it positive before the remainder. Straight left gives 4.5 + 6 = 10.5, hence
            // sector 4, whose middle is -90 + 4.5 * 60 = 180 degrees.
            const int sector = static_cast<int>(std::floor(angle / (PI / 3) + 6)) % 6;
            const float middle = -PI / 2 + (sector + 0.5f) * PI / 3;
            const float facing = Dot({std::cos(middle), std::sin(middle)}, light);
            const Color facet =
                Mix(Darken(base, 0.38f), Lighten(base, 0.38f), 0.5f + 0.5f * facing);
            return WithAlpha(facet, base.a * canvas.Coverage(SdPolygon(p, outer)));
        });
        canvas.Layer([&](Vec2 p) {
            const float t = Clamp01((p.x + p.y) / 1.3f + 0.5f);
            const Color top = Mix(Lighten(base, 0.3f), base, t);
            return WithAlpha(top, canvas.Coverage(SdPolygon(p, table)));
        });
        // Facet edges from the table's corners to the girdle, and the table's outline.
        canvas.Layer([&](Vec2 p) {
            // The outline and the six spokes are merged into one distance, so they are blended
            // once and do not grow brighter where they cross.
            float d = std::abs(SdPolygon(p, table)) - 0.012f;
            for (size_t k = 0; k < 6; ++k) {
                d = std::min(d, SdSegment(p, table[k], outer[k]) - 0.01f);
            }
            return WithAlpha(Lighten(base, 0.6f), 0.7f * canvas.Coverage(d));
        });
        canvas.Layer([&](Vec2 p) {
            // Reaches from 0.045 inside the edge to 0.005 outside it, so it also covers the soft
            // edge of the facets.
            const float d = std::abs(SdPolygon(p, outer) + 0.02f) - 0.025f;
            return WithAlpha(Darken(base, 0.55f), canvas.Coverage(d));
        });
        // A four-pointed sparkle on the table.
        canvas.Layer([&](Vec2 p) {
            const Vec2 q = p - Vec2{-0.2f, -0.22f};
            const float ax = std::abs(q.x), ay = std::abs(q.y);
            // Two thin diamonds, one wide and one tall, joined by taking the minimum. The value
            // has no unit and is zero on the edge, so it is multiplied by the short half axis,
            // 0.045, before Coverage sees it.
            const float d = std::min(ax / 0.26f + ay / 0.045f, ax / 0.045f + ay / 0.26f) - 1;
            return WithAlpha(WHITE, 0.85f * canvas.Coverage(d * 0.045f));
        });
    });
}

Image SelectionRing(int size, Color color) {
    Canvas canvas = SquareCanvas(size);
    const float radius = 0.8f;
    canvas.Layer([&](Vec2 p) {
        // A bell-shaped glow centred on the ring: 0.13 away on either side it has dropped to about
        // 37 percent of its peak.
        const float off = (Length(p) - radius) / 0.13f;
        return WithAlpha(color, color.a * 0.55f * std::exp(-off * off));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(Length(p) - radius) - 0.065f;
        return WithAlpha(color, color.a * canvas.Coverage(d));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(Length(p) - radius) - 0.018f;
        return WithAlpha(Lighten(color, 0.6f), color.a * canvas.Coverage(d));
    });
    return canvas.ToImage();
}

Image CloneMarker(int width, int height, Color color) {
    Canvas canvas = TileCanvas(width, height);
    const auto plate = HexTileVertices(0.62f);
    canvas.Layer([&](Vec2 p) {
        const float d = SdPolygon(p, plate) - 0.03f;
        // The density is 0.3 from 0.18 inside the edge inwards and climbs to 0.6 at the edge.
        const float rise = 0.3f + 0.3f * Clamp01(1 + d / 0.18f);  // denser towards the edge
        return WithAlpha(color, color.a * rise * canvas.Coverage(d));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(SdPolygon(p, plate) - 0.03f) - 0.014f;
        return WithAlpha(Lighten(color, 0.3f), color.a * canvas.Coverage(d));
    });
    canvas.Layer([&](Vec2 p) {
        return WithAlpha(Lighten(color, 0.45f), color.a * canvas.Coverage(SdCircle(p, 0.065f)));
    });
    return canvas.ToImage();
}

Image JumpMarker(int width, int height, Color color) {
    Canvas canvas = TileCanvas(width, height);
    const auto outline = HexTileVertices(0.7f);
    const int dashes = 18;
    // One dash period in pixels along the outline (about its mean radius).
    const float periodPixels = 2 * PI * 0.3f * canvas.PixelsPerUnit() / dashes;
    canvas.Layer([&](Vec2 p) {
        const float d = SdPolygon(p, outline);
        return WithAlpha(color, color.a * 0.12f * canvas.Coverage(d));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(SdPolygon(p, outline)) - 0.022f;
        // Counts dashes round the centre. atan2 jumps by a full turn at the left, which shifts the
        // phase by the number of dashes. That number has to stay whole, or the pattern would break
        // there.
        const float phase = std::atan2(p.y, p.x) / (2 * PI) * dashes;
        // Positive within 0.3 of a period from the middle of a dash, so dashes take 60 percent of
        // the outline. Multiplied by the period in pixels it becomes pixels to the dash's end,
        // which makes that end fade over about one pixel.
        const float inDash = 0.3f - std::abs(phase - std::floor(phase) - 0.5f);
        const float dash = Clamp01(0.5f + inDash * periodPixels);
        return WithAlpha(color, color.a * dash * canvas.Coverage(d));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(Length(p) - 0.07f) - 0.018f;
        return WithAlpha(color, color.a * canvas.Coverage(d));
    });
    return canvas.ToImage();
}

Image LastMoveMark(int width, int height, Color color) {
    Canvas canvas = TileCanvas(width, height);
    const auto rim = HexTileVertices(0.86f);
    canvas.Layer([&](Vec2 p) {
        // Strongest just inside the rim, fading towards the centre.
        const float d = SdPolygon(p, rim);
        // The glow is symmetric about the rim and falls to 37 percent at 0.09 from it. The
        // coverage term cuts it off 0.02 outside.
        const float glow = std::exp(-(d * d) / (0.09f * 0.09f));
        return WithAlpha(color, color.a * 0.8f * glow * canvas.Coverage(d - 0.02f));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(SdPolygon(p, rim) + 0.03f) - 0.02f;
        return WithAlpha(Lighten(color, 0.35f), color.a * canvas.Coverage(d));
    });
    return canvas.ToImage();
}

Image CursorFrame(int width, int height, Color color) {
    Canvas canvas = TileCanvas(width, height);
    const auto outline = HexTileVertices(0.86f);
    // Three strokes share one outline and must go from widest to narrowest, or the later ones
    // would hide the earlier. The dark one keeps its own opacity of 0.75 whatever the alpha of the
    // colour.
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(SdPolygon(p, outline)) - 0.07f;
        return Color{0.04f, 0.02f, 0.1f, 0.75f * canvas.Coverage(d)};
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(SdPolygon(p, outline)) - 0.04f;
        return WithAlpha(color, color.a * canvas.Coverage(d));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(SdPolygon(p, outline)) - 0.012f;
        return WithAlpha(Lighten(color, 0.6f), color.a * canvas.Coverage(d));
    });
    return canvas.ToImage();
}

Image Burst(int size, Color color) {
    Canvas canvas = SquareCanvas(size);
    // Placed right of the centre to leave room for the tail, which runs 1.3 to the left and ends
    // at x = -0.95.
    const Vec2 head{0.35f, 0};
    canvas.Layer([&](Vec2 p) {
        const Vec2 q = p - head;
        const float r = Length(q);
        const float glow = std::exp(-(r / 0.32f) * (r / 0.32f));
        // The absolute cosine of four times the angle peaks every 45 degrees, giving eight rays,
        // and the high power makes them thin. The last factor reaches zero at 0.64 from the head,
        // just short of the right border 0.65 away.
        const float rays = std::pow(std::abs(std::cos(4 * std::atan2(q.y, q.x))), 14.0f) *
                           std::exp(-r / 0.22f) * Clamp01(1 - r / 0.64f);
        float tail = 0;
        if (p.x < head.x) {
            const float t = Clamp01((head.x - p.x) / 1.3f);
            // The small addend keeps the width above zero at the very end of the tail, where t is
            // 1 and Smoothstep would otherwise get two equal edges.
            const float halfWidth = 0.2f * (1 - t) + 0.001f;
            tail = std::pow(1 - t, 1.5f) * Smoothstep(halfWidth, 0, std::abs(p.y)) * 0.8f;
        }
        // The strongest part wins instead of the parts being added, so the alpha does not go
        // beyond the colour's own.
        return WithAlpha(color, color.a * std::max({glow, rays, tail}));
    });
    canvas.Layer([&](Vec2 p) {
        const float r = Length(p - head) / 0.13f;
        return WithAlpha(WHITE, color.a * std::exp(-r * r));
    });
    return canvas.ToImage();
}

Image Splatter(int size, Color color, uint32_t seed) {
    Canvas canvas = SquareCanvas(size);
    // The shape follows from the order in which numbers are drawn from here on. Adding, removing
    // or swapping a draw changes the picture for existing seeds.
    ShapeNoise noise(seed);
    std::array<float, 3> phase{}, amplitude{};
    // Whole waves per turn, so the outline closes where atan2 jumps from pi to -pi.
    const std::array<float, 3> frequency{3, 5, 8};
    for (size_t i = 0; i < phase.size(); ++i) {
        phase[i] = noise.Between(0, 2 * PI);
        amplitude[i] = noise.Between(0.03f, 0.08f);
    }
    struct Arm {
        Vec2 tip;
        float radius;
    };
    std::vector<Arm> arms;
    // Next stays below 1, so there are 6, 7 or 8 arms.
    const int armCount = 6 + static_cast<int>(noise.Next() * 3);
    for (int i = 0; i < armCount; ++i) {
        // An arm strays at most 0.3 of its sector from its place, so neighbours remain at least
        // 0.4 of a sector apart.
        const float angle = (i + noise.Between(-0.3f, 0.3f)) * 2 * PI / armCount;
        // The farthest tip, 0.84, plus the largest droplet, 0.13, comes to 0.97, within the
        // picture's border at 1.
        const float distance = noise.Between(0.6f, 0.84f);
        arms.push_back({{distance * std::cos(angle), distance * std::sin(angle)},
                        noise.Between(0.07f, 0.13f)});
    }
    const auto shape = [&](Vec2 p) {
        const float angle = std::atan2(p.y, p.x);
        float radius = 0.46f;
        for (size_t i = 0; i < phase.size(); ++i) {
            radius += amplitude[i] * std::sin(frequency[i] * angle + phase[i]);
        }
        float d = Length(p) - radius;
        for (const Arm& arm : arms) {
            // A tapering streak out to a round droplet.
            const Vec2 ba = arm.tip;
            // The position along the arm, 0 at the centre and 1 at the tip. The streak's half
            // width shrinks with it from 0.15 to 0.045. A tip is at least 0.6 out, so the divisor
            // is not zero.
            const float h = Clamp01(Dot(p, ba) / Dot(ba, ba));
            const float streak = Length(p - ba * h) - (0.15f * (1 - h) + 0.045f * h);
            d = std::min({d, streak, SdCircle(p - arm.tip, arm.radius)});
        }
        return d;
    };
    canvas.Layer([&](Vec2 p) {
        const float d = shape(p);
        // Light from 0.25 inside the edge inwards, darkening towards the edge.
        const Color paint =
            Mix(Lighten(color, 0.18f), Darken(color, 0.15f), Clamp01(1 + d / 0.25f));
        return WithAlpha(paint, color.a * canvas.Coverage(d));
    });
    return canvas.ToImage();
}

Image RoundedRect(int width, int height, float radius, Color fill, Color border,
                  float borderWidth) {
    // One unit is one pixel here, so the radius and the border width are given in pixels.
    Canvas canvas(width, height, static_cast<float>(width), static_cast<float>(height));
    const Vec2 half{width * 0.5f, height * 0.5f};
    // A radius beyond half the shorter side gives a pill: 100 by 40 with radius 30 uses 20. Width
    // and height must not be negative, since std::clamp needs its lower bound not to exceed the
    // upper.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    if (borderWidth > 0) {
        // The border colour fills the whole shape and the fill goes on top, so a translucent fill
        // is tinted by it.
        canvas.Layer([&](Vec2 p) {
            return WithAlpha(border, border.a * canvas.Coverage(SdRoundBox(p, half, r)));
        });
    }
    canvas.Layer([&](Vec2 p) {
        // Adding the width shrinks the fill inwards. With a border of 3, a point 2 inside the edge
        // gets +1, which is outside the fill and leaves the border visible.
        const float d = SdRoundBox(p, half, r) + std::max(borderWidth, 0.0f);
        return WithAlpha(fill, fill.a * canvas.Coverage(d));
    });
    return canvas.ToImage();
}

Image Heart(int size, Color color) {
    Canvas canvas = SquareCanvas(size);
    // The heart's 1.1 units of height fill 1.84 of the picture's 2.
    const float scale = 0.6f;
    const auto heart = [&](Vec2 p) {
        // Flips y, because SdHeart has it pointing up, and puts the tip at y = 0.92. Dividing by
        // the scale turns the distance back into picture units, which Coverage needs for a sharp
        // edge.
        return SdHeart({p.x * scale, (0.92f - p.y) * scale}) / scale;
    };
    canvas.Layer([&](Vec2 p) {
        const float t = Clamp01((p.y + 1) / 2);
        const Color body = Mix(Lighten(color, 0.2f), Darken(color, 0.2f), t);
        return WithAlpha(body, color.a * canvas.Coverage(heart(p)));
    });
    canvas.Layer([&](Vec2 p) {
        const float d = std::abs(heart(p) + 0.03f) - 0.03f;
        return WithAlpha(Darken(color, 0.4f), color.a * canvas.Coverage(d));
    });
    canvas.Layer([&](Vec2 p) {
        const Vec2 q = p - Vec2{-0.42f, -0.4f};
        const float d = (Length({q.x / 0.2f, q.y / 0.13f}) - 1) * 0.13f;
        return WithAlpha(WHITE, color.a * 0.5f * canvas.Coverage(d));
    });
    return canvas.ToImage();
}

Image Circle(int size, Color color) {
    Canvas canvas = SquareCanvas(size);
    canvas.Layer(
        [&](Vec2 p) { return WithAlpha(color, color.a * canvas.Coverage(SdCircle(p, 1))); });
    return canvas.ToImage();
}

Image Honeycomb(int width, int height, Color top, Color bottom, Color seam, float cellWidth) {
    // A negative size counts as zero and yields an empty picture.
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Scales the board's cell to the wanted width: 96 pixels make 0.01 units a pixel. Widths below
    // 1 are taken as 1, which also avoids dividing by zero.
    const float unitsPerPixel = HEX_TILE_WIDTH / std::max(cellWidth, 1.0f);
    const float spanX = width * unitsPerPixel, spanY = height * unitsPerPixel;
    // The tile's edges folded into one quadrant: the top edge and the slanted one, as planes.
    const float r = HEX_TILE_WIDTH / 2, a = HEX_TILE_TOP_HALF_WIDTH, h = HEX_TILE_HEIGHT / 2;
    const float slant = std::sqrt(h * h + (r - a) * (r - a));
    // The unit normal of the slanted edge, about (0.87, 0.50). The distance to that edge is (|x| -
    // r) * normalX + |y| * normalY; the first term depends only on the column and the second only
    // on the row, so they are prepared separately.
    const float normalX = h / slant, normalY = (r - a) / slant;
    const float seamAlpha0 = Clamp01(seam.a);
    Image image{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4)};
    // What a pixel's column alone decides, worked out once for every row: its place, and its
    // distances across to the three nearest columns of cells.
    struct Column {
        float px;
        int firstCell;
        std::array<float, 3> across;
    };
    std::vector<Column> columns(static_cast<size_t>(width));
    for (int x = 0; x < width; ++x) {
        Column& column = columns[static_cast<size_t>(x)];
        column.px = (x + 0.5f - width * 0.5f) * unitsPerPixel;
        // Columns lie 0.72 apart, and this is the one before the nearest. For px = 1.0, 1.39
        // rounds to 1, so columns 0, 1 and 2 are tried.
        column.firstCell = static_cast<int>(std::lround(column.px / 0.72f)) - 1;
        for (int i = 0; i < 3; ++i) {
            column.across[static_cast<size_t>(i)] =
                (std::abs(column.px - (column.firstCell + i) * 0.72f) - r) * normalX;
        }
    }
    // Drawn straight into bytes, one pass a pixel, in bands side by side (InBands): the picture
    // fills the screen at start-up, before anything else can be shown.
    const auto drawRows = [&](int firstY, int endY) {
        for (int y = firstY; y < endY; ++y) {
            const float py = (y + 0.5f - height * 0.5f) * unitsPerPixel;
            const Color face = Mix(top, bottom, Clamp01(py / spanY + 0.5f));
            const float faceAlpha = Clamp01(face.a);
            const int firstRow = static_cast<int>(std::lround(py / 0.42f)) - 1;
            std::array<float, 3> up{}, upSlant{};
            for (int j = 0; j < 3; ++j) {
                up[static_cast<size_t>(j)] = std::abs(py - (firstRow + j) * 0.42f);
                upSlant[static_cast<size_t>(j)] = up[static_cast<size_t>(j)] * normalY;
            }
            const float vignetteY = py / spanY;
            uint8_t* out = &image.rgba[static_cast<size_t>(y) * width * 4];
            for (int x = 0; x < width; ++x, out += 4) {
                const Column& column = columns[static_cast<size_t>(x)];
                const float px = column.px;
                // The cell holding the pixel and the distance to its edge (negative inside). The
                // farthest edge plane is the exact distance inside a convex cell, and positive
                // outside it, which is all the comparison between the cells around it needs.
                float d = 1e9f;
                int cx = 0, cy = 0;
                // The parity test starts at the first row whose sum with the column is even, which
                // leaves four or five of the nine places to compare.
                for (int i = 0; i < 3; ++i) {
                    // Cells sit where column + row is even.
                    for (int j = (column.firstCell + i + firstRow) & 1; j < 3; j += 2) {
                        const float e = std::max(up[static_cast<size_t>(j)] - h,
                                                 column.across[static_cast<size_t>(i)] +
                                                     upSlant[static_cast<size_t>(j)]);
                        // The strict comparison lets the first cell found keep a pixel that is
                        // equally far from two.
                        if (e < d) {
                            d = e;
                            cx = column.firstCell + i;
                            cy = firstRow + j;
                        }
                    }
                }
                // Each cell a shade lighter or darker, a soft light along its upper inside edge,
                // and a gentle vignette that keeps the edges of the screen quieter than its middle.
                const uint32_t hash =
                    static_cast<uint32_t>(cx * 73856093) ^ static_cast<uint32_t>(cy * 19349663);
                // Depends only on the cell's indices, so a cell has one shade throughout. The
                // range is -0.04 to just under 0.04: a remainder of 75 gives 0.02.
                const float shade = ((hash >> 7) % 100) / 100.0f * 0.08f - 0.04f;
                // Splits the shade into a factor and an addend, so a positive one moves towards
                // white and a negative one towards black. A channel of 0.5 becomes 0.52 at +0.04
                // and 0.48 at -0.04.
                const float lighten = shade > 0 ? shade : 0,
                            keep = shade > 0 ? 1 - shade : 1 + shade;
                const float rim = Smoothstep(-0.08f, 0, d);
                const float glow = 0.08f * rim * Clamp01(-(py - cy * 0.42f) / 0.42f);
                const float vignetteX = px / spanX;
                // Both offsets are fractions of the picture's size, so the corners dim to 0.79 at
                // any aspect ratio. Only the face is dimmed; the seam keeps its colour.
                const float dim =
                    1 - 0.35f * Clamp01((vignetteX * vignetteX + vignetteY * vignetteY) * 1.2f);
                const float seamAlpha =
                    seamAlpha0 * Clamp01(0.5f - (std::abs(d) - 0.025f) / unitsPerPixel);
                // The seam is laid over the face in straight alpha. A half-covering seam on an
                // opaque face gives alpha 1 and a face share of 0.5. A fully transparent pixel
                // takes a share of 0 to avoid dividing by zero.
                const float alpha = seamAlpha + faceAlpha * (1 - seamAlpha);
                const float faceShare = alpha > 0 ? faceAlpha * (1 - seamAlpha) / alpha : 0;
                const auto channel = [&](float faceChannel, float seamChannel) {
                    float c = faceChannel * keep + lighten;  // the cell's shade
                    c += (1 - c) * glow;
                    c *= dim;
                    return static_cast<uint8_t>(
                        Clamp01(seamChannel + (c - seamChannel) * faceShare) * 255 + 0.5f);
                };
                out[0] = channel(face.r, seam.r);
                out[1] = channel(face.g, seam.g);
                out[2] = channel(face.b, seam.b);
                out[3] = static_cast<uint8_t>(alpha * 255 + 0.5f);
            }
        }
    };
    // Bands write to separate rows and only read the column table, which must therefore be
    // complete before this call.
    InBands(height, drawRows);
    return image;
}

}  // namespace hexaflip::ShapeArt
