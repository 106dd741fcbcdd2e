/*
 * Computes the kit's pictures pixel by pixel from signed distance functions. A shape is a function
 * from a point to its distance from an outline; a Glyph turns shapes into coverage per pixel,
 * joining or cutting them in call order, and Layers paints finished glyphs over one another in
 * colour. The nine-slice plates skip both and go through Plate, which works in pixels instead of
 * the -1..1 picture. The honeycomb and the gradient write their bytes directly.
 */
#include "kit/KitArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "art/Paint.h"
#include "engine/Math.h"
#include "kit/Palette.h"

namespace hexaflip::kit {

namespace {

using engine::Color;
using engine::Image;

using P = engine::Vector2;
using paint::Length;
using paint::Mix;

// Signed distances (negative inside) in picture units, about a centre `c`.
float Circle(P p, P c, float r) {
    return paint::SdCircle(p - c, r);
}
// The absolute value folds the disc's inside outwards, leaving a band on both sides of `r`: radius
// 0.5 with half width 0.13 covers the radii from 0.37 to 0.63.
float Ring(P p, P c, float r, float halfWidth) {
    return std::abs(paint::SdCircle(p - c, r)) - halfWidth;
}
float Segment(P p, P a, P b, float halfWidth) {
    return paint::SdSegment(p, a, b) - halfWidth;
}
float Box(P p, P c, P half, float radius = 0) {
    return paint::SdRoundBox(p - c, half, radius);
}
float Polygon(P p, const std::vector<P>& v) {
    return paint::SdPolygon(p, v);
}
// Inside the angular sector from `from` to `to` degrees (counter-clockwise, around c).
bool InSector(P p, P c, float from, float to) {
    // atan2 gives -180 to 180, and the loop only adds full turns until the angle reaches `from`.
    // That lets a sector run past 180: for 100 to 420, an angle of 30 becomes 390 and is inside,
    // while 80 becomes 440 and is outside.
    float a = std::atan2(p.y - c.y, p.x - c.x) * 180 / std::numbers::pi_v<float>;
    while (a < from)
        a += 360;
    return a <= to;
}

using Shape = std::function<float(P)>;

// Coverage of shapes on a square picture spanning -1..1 (y up), anti-aliased over one pixel.
class Glyph {
  public:
    // `zoom` below 1 draws the shapes smaller, about the centre.
    explicit Glyph(int size, float zoom = 1)
        : size_(size), zoom_(zoom), coverage_(static_cast<size_t>(size) * size, 0) {}

    // Union: keeps the greater coverage, so adding the same shape twice changes nothing.
    void Add(const Shape& shape) {
        Each([&](P p, float& c) { c = std::max(c, Cover(shape(p))); });
    }
    // Takes the shape away from what has been added so far; an Add after it can fill the hole
    // again, so the order of calls is part of the drawing.
    void Cut(const Shape& shape) {
        Each([&](P p, float& c) { c = std::min(c, 1 - Cover(shape(p))); });
    }
    float At(size_t i) const { return coverage_[i]; }
    size_t pixels() const { return coverage_.size(); }

  private:
    // Brings a distance from shape units to pixels, since the picture's 2 units span `size_`
    // pixels: at size 64 and zoom 1 a distance of 0.03125 is one pixel. Without the zoom factor,
    // the edges of a shrunken glyph would come out too sharp.
    float Cover(float d) const { return paint::Coverage(d * zoom_ * size_ / 2); }
    template <class F>
    void Each(F f) {
        for (int j = 0; j < size_; ++j) {
            for (int i = 0; i < size_; ++i) {
                // Samples at pixel centres, with row 0 at the top and y turned up: for size 4 and
                // zoom 1 the first pixel is at (-0.75, 0.75). A zoom of 0.5 moves that sample to
                // (-1.5, 1.5), so shapes appear at half size.
                const P p{((i + 0.5f) / size_ * 2 - 1) / zoom_,
                          (1 - (j + 0.5f) / size_ * 2) / zoom_};
                f(p, coverage_[static_cast<size_t>(j) * size_ + i]);
            }
        }
    }
    int size_;
    float zoom_;
    std::vector<float> coverage_;
};

// Paints glyphs over each other, each in its colour.
class Layers {
  public:
    explicit Layers(int size) : pixels_(size, size) {}
    // Later glyphs cover earlier ones. Pixel i of the glyph lands on pixel i of the picture, so
    // both must be built with the same size.
    void Paint(const Glyph& glyph, Color color) {
        for (size_t i = 0; i < glyph.pixels(); ++i)
            pixels_.Over(i, color, glyph.At(i) * color.a);
    }
    Image ToImage() const { return pixels_.ToImage(); }

  private:
    paint::Pixels pixels_;
};

void DrawPerson(Glyph& g, P at, float scale) {
    g.Add([=](P p) { return Circle(p, at + P{0, 0.32f} * scale, 0.22f * scale); });
    g.Add([=](P p) {
        const P c = at + P{0, -0.3f} * scale;
        // The greater of two distances is their intersection. The rounded box reaches down to -0.6
        // at scale 1, and the half-plane cuts it at -0.45, which gives a flat base under round
        // shoulders.
        return std::max(Box(p, c, P{0.4f, 0.3f} * scale, 0.28f * scale),
                        -(p.y - (at.y - 0.45f * scale)));
    });
}

void DrawArrow(Glyph& g, bool right) {
    const float s = right ? 1.0f : -1.0f;
    g.Add([=](P p) { return Segment(p, {-0.6f * s, 0}, {0.2f * s, 0}, 0.13f); });
    g.Add([=](P p) {
        return Polygon(p, {{0.72f * s, 0}, {0.05f * s, 0.55f}, {0.05f * s, -0.55f}});
    });
}

// Adds the icon's shapes to whatever the glyph holds; Icon::None leaves it as it was. The
// coordinates are for the full -1..1 picture, and a caller that wants a smaller icon sets the
// glyph's zoom.
void DrawIcon(Glyph& g, Icon icon) {
    switch (icon) {
        case Icon::None:
            break;
        case Icon::Play:
            g.Add([](P p) { return Polygon(p, {{-0.42f, 0.62f}, {-0.42f, -0.62f}, {0.66f, 0}}); });
            break;
        case Icon::Levels:
            for (float x : {-0.36f, 0.36f}) {
                for (float y : {-0.36f, 0.36f})
                    g.Add([=](P p) { return Box(p, {x, y}, {0.27f, 0.27f}, 0.08f); });
            }
            break;
        case Icon::TwoPlayers:
            DrawPerson(g, {0.3f, 0.08f}, 0.9f);
            // The person behind is drawn first, then a silhouette wider than the front person is
            // cut out of it, leaving a clear gap between the two. The front person has to come
            // after the cuts, which would remove it too.
            g.Cut([](P p) { return Circle(p, {-0.26f, 0.3f}, 0.3f); });
            g.Cut([](P p) { return Box(p, {-0.26f, -0.28f}, {0.46f, 0.36f}, 0.3f); });
            DrawPerson(g, {-0.26f, -0.05f}, 0.9f);
            break;
        case Icon::Help:
            g.Add([](P p) {
                const P c{0, 0.3f};
                const float ring = Ring(p, c, 0.36f, 0.13f);
                // Outside the sector the distance is raised to at least 1, half the picture, so
                // the ring gets no coverage there. The sector from -80 to 190 leaves the lower
                // left quarter open, as in a question mark.
                return InSector(p, c, -80, 190) ? ring : std::max(ring, 1.0f);
            });
            // Starts where the ring stops: 0.36 from (0, 0.3) at -80 degrees is about (0.06,
            // -0.05).
            g.Add([](P p) { return Segment(p, {0.05f, -0.06f}, {0, -0.28f}, 0.13f); });
            g.Add([](P p) { return Circle(p, {0, -0.66f}, 0.15f); });
            break;
        case Icon::Trophy:
            g.Add([](P p) {
                return std::min(Box(p, {0, 0.42f}, {0.44f, 0.3f}),
                                std::max(Circle(p, {0, 0.22f}, 0.44f), p.y - 0.22f));
            });
            for (float s : {-1.0f, 1.0f})
                g.Add([=](P p) { return Ring(p, {0.46f * s, 0.38f}, 0.2f, 0.07f); });
            g.Add([](P p) { return Box(p, {0, -0.36f}, {0.09f, 0.2f}); });
            g.Add([](P p) { return Box(p, {0, -0.66f}, {0.36f, 0.1f}, 0.05f); });
            break;
        case Icon::Leaderboard:
            g.Add([](P p) { return Box(p, {-0.52f, -0.3f}, {0.2f, 0.38f}, 0.05f); });
            g.Add([](P p) { return Box(p, {0, -0.06f}, {0.2f, 0.62f}, 0.05f); });
            g.Add([](P p) { return Box(p, {0.52f, -0.44f}, {0.2f, 0.24f}, 0.05f); });
            break;
        case Icon::MoreGames:
            g.Add([](P p) { return Box(p, {0, 0}, {0.82f, 0.46f}, 0.4f); });
            g.Cut([](P p) { return Box(p, {-0.42f, 0}, {0.22f, 0.07f}); });
            g.Cut([](P p) { return Box(p, {-0.42f, 0}, {0.07f, 0.22f}); });
            g.Cut([](P p) { return Circle(p, {0.32f, 0.1f}, 0.09f); });
            g.Cut([](P p) { return Circle(p, {0.52f, -0.1f}, 0.09f); });
            break;
        case Icon::Music:
            g.Add([](P p) { return Circle(p, {-0.4f, -0.48f}, 0.22f); });
            g.Add([](P p) { return Circle(p, {0.44f, -0.32f}, 0.22f); });
            g.Add([](P p) { return Box(p, {-0.25f, 0.05f}, {0.07f, 0.5f}); });
            g.Add([](P p) { return Box(p, {0.59f, 0.2f}, {0.07f, 0.5f}); });
            g.Add([](P p) { return Segment(p, {-0.25f, 0.52f}, {0.59f, 0.68f}, 0.12f); });
            break;
        case Icon::Sound:
            g.Add([](P p) {
                return Polygon(p, {{-0.7f, 0.2f},
                                   {-0.42f, 0.2f},
                                   {-0.06f, 0.55f},
                                   {-0.06f, -0.55f},
                                   {-0.42f, -0.2f},
                                   {-0.7f, -0.2f}});
            });
            for (float r : {0.32f, 0.62f}) {
                g.Add([=](P p) {
                    const float ring = Ring(p, {-0.06f, 0}, r, 0.08f);
                    return InSector(p, {-0.06f, 0}, -50, 50) ? ring : std::max(ring, 1.0f);
                });
            }
            break;
        case Icon::Pause:
            g.Add([](P p) { return Box(p, {-0.27f, 0}, {0.15f, 0.6f}, 0.06f); });
            g.Add([](P p) { return Box(p, {0.27f, 0}, {0.15f, 0.6f}, 0.06f); });
            break;
        case Icon::Restart:
            g.Add([](P p) {
                const float ring = Ring(p, {0, 0}, 0.5f, 0.13f);
                // 100 to 420 runs almost all the way round and leaves 60 to 100 degrees open, just
                // behind the arrowhead's base.
                return InSector(p, {0, 0}, 100, 420) ? ring : std::max(ring, 1.0f);
            });
            g.Add([](P p) {
                return Polygon(p, {{-0.05f, 0.82f}, {-0.05f, 0.18f}, {-0.46f, 0.5f}});
            });
            break;
        case Icon::GiveUp:
            g.Add([](P p) { return Box(p, {-0.5f, -0.05f}, {0.07f, 0.75f}, 0.04f); });
            g.Add([](P p) {
                return Polygon(p, {{-0.45f, 0.7f},
                                   {0.65f, 0.55f},
                                   {0.35f, 0.3f},
                                   {0.65f, 0.05f},
                                   {-0.45f, 0.1f}});
            });
            break;
        case Icon::Close:
            g.Add([](P p) { return Segment(p, {-0.5f, -0.5f}, {0.5f, 0.5f}, 0.14f); });
            g.Add([](P p) { return Segment(p, {-0.5f, 0.5f}, {0.5f, -0.5f}, 0.14f); });
            break;
        case Icon::Home:
            g.Add([](P p) {
                return Polygon(p, {{0, 0.72f},
                                   {0.72f, 0.05f},
                                   {0.5f, 0.05f},
                                   {0.5f, -0.66f},
                                   {-0.5f, -0.66f},
                                   {-0.5f, 0.05f},
                                   {-0.72f, 0.05f}});
            });
            g.Cut([](P p) { return Box(p, {0, -0.4f}, {0.15f, 0.27f}, 0.04f); });
            break;
        case Icon::Next:
        case Icon::ArrowRight:
            DrawArrow(g, true);
            break;
        case Icon::ArrowLeft:
            DrawArrow(g, false);
            break;
        case Icon::Heart:
            g.Add([](P p) {
                // Two circles and the point below them.
                const float lobes =
                    std::min(Circle(p, {-0.3f, 0.22f}, 0.36f), Circle(p, {0.3f, 0.22f}, 0.36f));
                // The triangle's top corners lie at the lobes' outer edge: at y 0.1 a lobe reaches
                // about 0.64 from the middle and the corner 0.63, so the outline has no visible
                // step.
                return std::min(lobes, Polygon(p, {{-0.63f, 0.1f}, {0.63f, 0.1f}, {0, -0.68f}}));
            });
            break;
        case Icon::Video:
            g.Add([](P p) { return Box(p, {-0.15f, 0}, {0.55f, 0.42f}, 0.12f); });
            g.Add([](P p) {
                return Polygon(p, {{0.42f, 0.1f}, {0.8f, 0.36f}, {0.8f, -0.36f}, {0.42f, -0.1f}});
            });
            g.Cut([](P p) { return Polygon(p, {{-0.32f, 0.22f}, {-0.32f, -0.22f}, {0.06f, 0}}); });
            break;
        case Icon::Refill:
            g.Add([](P p) {
                return Polygon(p,
                               {{-0.62f, 0.4f}, {0.72f, 0.4f}, {0.5f, -0.25f}, {-0.42f, -0.25f}});
            });
            g.Add([](P p) { return Segment(p, {-0.62f, 0.4f}, {-0.78f, 0.68f}, 0.08f); });
            g.Add([](P p) { return Circle(p, {-0.3f, -0.55f}, 0.13f); });
            g.Add([](P p) { return Circle(p, {0.38f, -0.55f}, 0.13f); });
            g.Cut([](P p) { return Box(p, {0.05f, 0.08f}, {0.2f, 0.05f}); });
            g.Cut([](P p) { return Box(p, {0.05f, 0.08f}, {0.05f, 0.2f}); });
            break;
        case Icon::Check:
            g.Add([](P p) { return Segment(p, {-0.6f, 0.02f}, {-0.18f, -0.42f}, 0.14f); });
            g.Add([](P p) { return Segment(p, {-0.18f, -0.42f}, {0.62f, 0.5f}, 0.14f); });
            break;
        case Icon::Lock:
            g.Add([](P p) {
                // The arch over the body, and its two legs down into it.
                if (p.y > 0.18f)
                    return Ring(p, {0, 0.18f}, 0.34f, 0.11f);
                return std::min(Segment(p, {-0.34f, 0.18f}, {-0.34f, -0.1f}, 0.11f),
                                Segment(p, {0.34f, 0.18f}, {0.34f, -0.1f}, 0.11f));
            });
            g.Add([](P p) { return Box(p, {0, -0.3f}, {0.56f, 0.42f}, 0.1f); });
            g.Cut([](P p) { return Circle(p, {0, -0.22f}, 0.11f); });
            g.Cut([](P p) { return Box(p, {0, -0.42f}, {0.05f, 0.14f}); });
            break;
        case Icon::Settings:
            // A cog: a ring with eight teeth.
            g.Add([](P p) { return Ring(p, {0, 0}, 0.42f, 0.16f); });
            for (int tooth = 0; tooth < 8; ++tooth) {
                // An eighth of a turn in radians. Each tooth starts at 0.5, inside the ring's
                // outer radius of 0.58, so that the two are joined.
                const float a = tooth * 0.785398f;
                const P dir{std::cos(a), std::sin(a)};
                g.Add([=](P p) { return Segment(p, dir * 0.5f, dir * 0.72f, 0.12f); });
            }
            break;
        case Icon::Minus:
            g.Add([](P p) { return Segment(p, {-0.5f, 0}, {0.5f, 0}, 0.14f); });
            break;
        case Icon::Plus:
            g.Add([](P p) { return Segment(p, {-0.5f, 0}, {0.5f, 0}, 0.14f); });
            g.Add([](P p) { return Segment(p, {0, -0.5f}, {0, 0.5f}, 0.14f); });
            break;
    }
}

// A plate of `size` pixels with a vertical shade, for the nine-slice pictures.
Image Plate(int size, float radius, const std::function<Color(P, float)>& paint) {
    Image image{size, size, std::vector<uint8_t>(static_cast<size_t>(size) * size * 4)};
    const float half = size / 2.0f;
    for (int j = 0; j < size; ++j) {
        for (int i = 0; i < size; ++i) {
            const P p{i + 0.5f - half, half - (j + 0.5f)};  // pixels, y up
            // The box fills the whole picture, so the straight sides touch its edges and the
            // corners alone are rounded off, through alpha. Distances are already in pixels here
            // and need no scaling for Coverage.
            const float d = Box(p, {0, 0}, {half, half}, radius);
            const Color c = paint(p, d);
            const float cover = paint::Coverage(d) * c.a;
            uint8_t* px = &image.rgba[(static_cast<size_t>(j) * size + i) * 4];
            px[0] = paint::ToByte(c.r);
            px[1] = paint::ToByte(c.g);
            px[2] = paint::ToByte(c.b);
            px[3] = paint::ToByte(cover);
        }
    }
    return image;
}

Color Grey(float v, float a = 1) {
    return {v, v, v, a};
}

}  // namespace

Image IconImage(Icon icon, int size) {
    Glyph glyph(size);
    DrawIcon(glyph, icon);
    Layers layers(size);
    layers.Paint(glyph, {1, 1, 1, 1});
    return layers.ToImage();
}

Image SwitchImage(Icon icon, bool on, int size) {
    Layers layers(size);
    Glyph rim(size), plate(size), picture(size, 0.56f);
    rim.Add([](P p) { return Circle(p, {0, 0}, 0.98f); });
    plate.Add([](P p) { return Circle(p, {0, 0}, 0.86f); });
    DrawIcon(picture, icon);
    layers.Paint(rim, Grey(1, 0.9f));
    layers.Paint(plate, on ? SWITCH_ON : SWITCH_OFF);
    layers.Paint(picture, Grey(1, on ? 1 : 0.55f));
    if (!on) {
        // A slash with a gap of the plate's colour around it.
        Glyph gap(size), slash(size);
        gap.Add([](P p) { return Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.17f); });
        // Negating the circle turns it inside out, so this cuts all that lies outside the plate.
        // The gap's round ends reach about 1.02 from the centre and would otherwise paint over the
        // light rim.
        gap.Cut([](P p) { return -Circle(p, {0, 0}, 0.86f); });
        slash.Add([](P p) { return Segment(p, {-0.6f, 0.6f}, {0.6f, -0.6f}, 0.09f); });
        layers.Paint(gap, SWITCH_OFF);
        layers.Paint(slash, SWITCH_SLASH);
    }
    return layers.ToImage();
}

Image HeartImage(bool full, int size) {
    Layers layers(size);
    // The same heart at two zooms: the part of the larger one that the smaller leaves uncovered is
    // the rim. At the lower tip that is 0.68 * 0.12, about 0.08.
    Glyph rim(size, 0.98f), body(size, 0.86f), gloss(size);
    DrawIcon(rim, Icon::Heart);
    DrawIcon(body, Icon::Heart);
    if (full) {
        layers.Paint(rim, Mix(HEART_FULL, Grey(0), 0.35f));
        layers.Paint(body, HEART_FULL);
        gloss.Add([](P p) { return Circle(p, {-0.3f, 0.26f}, 0.12f); });
        layers.Paint(gloss, Grey(1, 0.7f));
    } else {
        layers.Paint(rim, Mix(HEART_EMPTY, Grey(1), 0.3f));
        layers.Paint(body, Mix(HEART_EMPTY, Grey(0), 0.3f));
    }
    return layers.ToImage();
}

Image MiniTileImage(int size) {
    Glyph tile(size);
    tile.Add([](P p) {
        // 0.875 is 0.84 / 0.96: the cell fills the picture's width and keeps its proportion in
        // height.
        return Polygon(
            p,
            {{1, 0}, {0.5f, 0.875f}, {-0.5f, 0.875f}, {-1, 0}, {-0.5f, -0.875f}, {0.5f, -0.875f}});
    });
    Layers layers(size);
    layers.Paint(tile, Grey(1));
    return layers.ToImage();
}

Image ButtonFaceImage(float radius) {
    const float border = FACE_BORDER;
    const float half = FACE_SIZE / 2.0f;
    return Plate(FACE_SIZE, radius, [&](P p, float d) {
        // Lighter towards the top within the top border; flat through the stretched middle.
        const float fromTop = half - p.y;
        const float fromBottom = p.y + half;
        // The shade goes from 1.0 at the top edge to 0.86 at 40 pixels in, stays there for 16
        // rows, and falls to 0.76 at the bottom. A slope within those middle rows would stretch
        // with the button.
        float v = 0.86f;
        if (fromTop < border)
            v += 0.14f * (1 - fromTop / border);
        if (fromBottom < border)
            v -= 0.1f * (1 - fromBottom / border);
        // A thin darker rim keeps the shape on light faces.
        const float rim = std::clamp(1 + d / 3, 0.0f, 1.0f);
        // `rim` is 1 at the outline and 0 from 3 pixels inwards; half way, at d = -1.5, it takes
        // 12.5% off the grey.
        return Grey(v * (1 - 0.25f * rim));
    });
}

Image CardImage() {
    const float glow = 22;
    return Plate(CARD_SIZE, 46, [&](P, float d) {
        if (d > -5)
            return CARD_BORDER;
        // The rim's light fades into the card.
        const float t = std::clamp((-d - 5) / glow, 0.0f, 1.0f);
        // Just inside the 5-pixel border t is 0 and the card has 35% of the border's colour; 27
        // pixels in it is 1 and only the fill is left. That is well within CARD_BORDER_PIXELS, so
        // the stretched middle has one flat colour.
        return Mix(Mix(CARD_FILL, CARD_BORDER, 0.35f), CARD_FILL, t);
    });
}

Image WellImage() {
    return Plate(FACE_SIZE, 30, [](P, float) { return Grey(1); });
}

Image HoneycombTileImage() {
    // Cells of the board's proportions: columns 0.72 apart, rows 0.42, x + y even; 150 pixels a
    // unit makes one period (two columns, two rows) a whole number of pixels.
    constexpr float UNIT = 150;
    // 108 and 63 pixels: two columns make 216 and two rows 126, the tile's size. A change here has
    // to be carried into HONEYCOMB_TILE_WIDTH and HONEYCOMB_TILE_HEIGHT, or the repeats no longer
    // meet.
    constexpr float COLUMN = 0.72f * UNIT, ROW = 0.42f * UNIT;
    const std::vector<P> hex{
        {0.48f * UNIT, 0},  {0.24f * UNIT, 0.42f * UNIT},   {-0.24f * UNIT, 0.42f * UNIT},
        {-0.48f * UNIT, 0}, {-0.24f * UNIT, -0.42f * UNIT}, {0.24f * UNIT, -0.42f * UNIT}};
    const int w = HONEYCOMB_TILE_WIDTH, h = HONEYCOMB_TILE_HEIGHT;
    Image image{w, h, std::vector<uint8_t>(static_cast<size_t>(w) * h * 4)};
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const P p{i + 0.5f, j + 0.5f};
            float inside = 1e9f;
            int cellRow = 0;
            // Runs past the tile on every side, because cells centred outside it still reach in;
            // without them the seams would break off at the edges.
            for (int cx = -1; cx <= 3; ++cx) {
                for (int cy = -1; cy <= 5; ++cy) {
                    // Compared with 0 because the remainder of a negative odd sum is -1, not 1.
                    if ((cx + cy) % 2 != 0)
                        continue;
                    const float d = Polygon(p - P{cx * COLUMN, cy * ROW}, hex);
                    // The least distance belongs to the cell that holds the pixel; its row is kept
                    // for the light below.
                    if (d < inside) {
                        inside = d;
                        cellRow = cy;
                    }
                }
            }
            // Seams, and a faint light along the upper inside edge of every cell.
            const float seam = std::clamp(3.2f - std::abs(inside), 0.0f, 1.0f);
            // y runs down here, unlike in the glyphs, so this is 1 at a cell's top edge, 0 at its
            // centre and 0 in its lower half.
            const float upper = std::clamp((cellRow * ROW - p.y) / ROW, 0.0f, 1.0f);
            const float glow = std::clamp(1 + inside / 14, 0.0f, 1.0f) * upper * 0.10f;
            uint8_t* px = &image.rgba[(static_cast<size_t>(j) * w + i) * 4];
            const float a = std::max(seam * BACKDROP_SEAM.a, glow);
            const Color c = seam > 0 ? BACKDROP_SEAM : Grey(1);
            px[0] = paint::ToByte(c.r);
            px[1] = paint::ToByte(c.g);
            px[2] = paint::ToByte(c.b);
            px[3] = paint::ToByte(a);
        }
    }
    return image;
}

Image GradientImage(Color top, Color bottom) {
    constexpr int HEIGHT = 256;
    Image image{1, HEIGHT, std::vector<uint8_t>(HEIGHT * 4)};
    for (int j = 0; j < HEIGHT; ++j) {
        // Dividing by 255, not 256, makes the first row exactly `top` and the last exactly
        // `bottom`; alpha is blended too.
        const Color c = Mix(top, bottom, j / (HEIGHT - 1.0f));
        uint8_t* px = &image.rgba[static_cast<size_t>(j) * 4];
        px[0] = paint::ToByte(c.r);
        px[1] = paint::ToByte(c.g);
        px[2] = paint::ToByte(c.b);
        px[3] = paint::ToByte(c.a);
    }
    return image;
}

}  // namespace hexaflip::kit
