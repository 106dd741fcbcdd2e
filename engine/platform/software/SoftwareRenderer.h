#pragma once

// A frame in memory drawn by the software rasterizer, and the textures it is drawn with. One
// buffer is enough to read the last finished frame back even in the middle of the next one:
// a frame is drawn only when it ends.
//
// A frame's quads are held until it ends, then drawn in order, each leaving out the pixels
// that later opaque quads paint over (a screen's backdrop under its cards, a button's lip
// under its face): the same picture for less memory traffic.
//
// The buffer keeps the last frame, so only what differs from it is drawn again: the places of
// the quads that came, went or changed between the two frames' lists, each redrawn whole from
// every quad that reaches it. A moving piece then costs its own rectangles, a still frame none.
//
// A run of quads of a faded group (DrawQuad::layerAlpha below 1) is composed into a picture of
// its own, kept and redrawn in the same way, and that picture is put on the frame at the
// group's opacity: a screen fading in costs one blend a frame, not every one of its pieces.

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/software/SoftwareRasterizer.h"
#include "engine/platform/software/SoftwareTexture.h"

namespace engine {

class SoftwareRenderer {
  public:
    SoftwareRenderer(int width, int height);
    SoftwareRenderer(const SoftwareRenderer&) = delete;
    SoftwareRenderer& operator=(const SoftwareRenderer&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // A new size for the frames to come, drawn into a buffer of its own; the finished frame is
    // gone with the old size.
    void Resize(int width, int height);
    // From the next frame on, draws into `pixels` (width * height of them, no padding, kept
    // alive by the caller, a window's surface), not a buffer of its own. Other pixels than the
    // ones drawn into so far hold nothing of the last frame.
    void DrawInto(uint32_t* pixels, int width, int height);
    bool DrawsIntoItsOwn() const { return pixels_ == frame_.data(); }
    // The finished frame's pixels as drawn: premultiplied 0xAARRGGBB, Width() a row.
    const uint32_t* Pixels() const { return pixels_; }

    TextureId CreateTexture(const Image& image);  // 0 for an image of the wrong size
    void DestroyTexture(TextureId texture);

    // Off draws every pixel of every quad, for comparison.
    void SetSkipHidden(bool skip) { skipHidden_ = skip; }
    // The next frame is drawn whole, whatever the last one was (a picture lost, a measurement).
    void RedrawWhole() { kept_ = false; }
    // A large part of a frame is drawn in bands of this many rows, each with every quad that
    // reaches it, so that the layers meet in the processor's cache rather than in memory: half
    // a megabyte, about what a core keeps close, and never so few rows that each quad's setup
    // outweighs its pixels.
    static constexpr int BandRows(int width) {
        return std::max(16, (128 << 10) / std::max(width, 1));
    }
    // The rectangles the last finished frame drew, disjoint; empty when it looked as the one
    // before.
    const std::vector<PixelRect>& Changed() const { return changed_; }

    void BeginFrame(Color clear);
    void Draw(const DrawQuad& quad);
    void EndFrame();
    // The last finished frame in straight RGBA; nothing before the first one.
    std::optional<Image> FinishedFrame() const;

  private:
    struct Held {
        DrawQuad quad;
        const SoftwareTexture* texture;
        PixelRect reach;  // the pixels it may change; empty when none
        int layer = -1;   // which of layers_ it puts on the frame, or none
    };
    // A faded group's picture: its quads composed where they reach, by a renderer of its own
    // that shares this one's rasterizer (and so its kept pictures).
    struct Drawn {
        DrawQuad quad;
        PixelRect reach;
    };
    struct Layer {
        std::unique_ptr<SoftwareRenderer> picture;
        PixelRect rect;
        uint32_t alpha = 255;
        bool whole = false;        // paints every pixel of the frame opaque
        std::vector<Drawn> quads;  // as they came, for a frame that hands the group over
    };
    explicit SoftwareRenderer(SoftwareRasterizer& shared);
    // Replaces each run of held quads of a faded group by one that puts its picture on the frame,
    // and what lies below the first of them by one more: while a group fades, all that
    // changes is its opacity.
    void ComposeLayers(Color clear);
    // Layer `index` of layers_ made from the held quads [begin, end) within `rect`, and the
    // quad that stands for it in the frame's list.
    Held ComposeLayer(size_t index, size_t begin, size_t end, const PixelRect& rect, float alpha,
                      Color clear);
    // Draws the quads, moved by -rect's corner, as this layer's picture over `clear`; its
    // Changed() then holds what differs from the last one.
    void ComposeLayerPicture(const Held* begin, const Held* end, const PixelRect& rect,
                             Color clear);
    void DrawLayer(const Layer& layer, const PixelRect& part);
    // Draws the quads held so far where they differ from the last frame's.
    void Flush();
    // Fills changed_ with what differs between drawn_ and held_.
    void FindChanges(Color clear);
    // Joins overlapping and nearby rectangles of changed_, so no pixel is drawn twice.
    void MergeChanges();
    // Draws the held quads into `part` of the frame.
    void DrawPart(const PixelRect& part, Color clear);
    // The pixels each held quad is sure to paint opaque, where that is worth knowing.
    void FindCovers();
    // The frame's covers within `part`.
    void CoversOf(const PixelRect& part);
    // The frame's clear, leaving out what the covers paint.
    void ClearUncovered(Color clear);
    // Sets the rasterizer to leave out what the covers from `later` on hide of the quad, when
    // that is worth it; false when they hide all of it, or it draws nothing.
    bool HideUnderLaterCovers(const Held& held, size_t later);
    struct Cover {
        PixelRect rect;
        size_t quad;
    };

    int width_, height_;
    std::vector<uint32_t> frame_;  // empty while drawing into someone else's pixels
    uint32_t* pixels_ = nullptr;
    // What the frame's pixels show: the quads and the clear they were drawn from.
    bool kept_ = false;
    std::vector<Drawn> drawn_;
    Color drawnClear_;
    std::vector<PixelRect> changed_;
    std::vector<bool> matched_;  // scratch
    bool finished_ = false;
    bool inFrame_ = false;
    // The clear waits for the first quad: a full-screen opaque background makes it needless.
    std::optional<Color> pendingClear_;
    bool skipHidden_ = true;
    std::vector<Held> held_;
    // Scratch for Flush, kept to spare allocations.
    std::vector<Cover> frameCovers_, covers_;
    std::vector<PixelRect> hiding_;
    HiddenSpans spans_;
    SoftwareRasterizer ownRasterizer_;
    SoftwareRasterizer& rasterizer_;  // its own, or the one of the frame a layer is part of
    std::vector<Layer> layers_;
    // The groups faded in this frame and in the last: a group that has just reached its full
    // opacity is composed once more, so that the frame it leaves behind is what its quads draw.
    std::vector<uint32_t> faded_, lastFaded_;
    bool handingOver_ = false;  // the frame's layers are all at full opacity
    bool opaque_ = false;       // the first quad paints every pixel opaque
    std::unordered_map<TextureId, SoftwareTexture> textures_;
    // Destroyed while quads held for the frame may still draw with them.
    std::vector<std::unordered_map<TextureId, SoftwareTexture>::node_type> retired_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
