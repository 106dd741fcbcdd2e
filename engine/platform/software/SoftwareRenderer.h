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
// A large redraw is shared out band by band among a few threads; every band is drawn as it
// would be alone, so the picture is the same with any number of them.
//
// A run of quads of a faded group (DrawQuad::layerAlpha below 1) is composed into a picture of
// its own, kept and redrawn in the same way, and that picture is put on the frame at the
// group's opacity; what lies below the first such group is kept as one more picture. A screen
// fading in then costs a copy and a blend a frame, not every one of its pieces.

#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/WorkerPool.h"
#include "engine/platform/Backend.h"
#include "engine/platform/software/BandPainter.h"
#include "engine/platform/software/ScaledPictureCache.h"
#include "engine/platform/software/SoftwareRasterizer.h"
#include "engine/platform/software/SoftwareTexture.h"

namespace engine {

class SoftwareRenderer {
  public:
    // Large redraws take up to `helpers` threads beside the caller's.
    SoftwareRenderer(int width, int height, int helpers = WorkerPool::HelpersForThisMachine());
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
    // Off fades each quad of a faded group alone, as SDL's renderer does, for comparison.
    void SetComposeGroups(bool compose) { composeGroups_ = compose; }
    // The next frame is drawn whole, whatever the last one was (a picture lost, a measurement).
    void RedrawWhole() { kept_ = false; }
    // A large part of a frame is drawn in bands of this many rows, each with every quad that
    // reaches it, so that the layers meet in the processor's cache rather than in memory: half
    // a megabyte, about what a core keeps close, and never so few rows that each quad's setup
    // outweighs its pixels.
    static constexpr int BandRows(int width) {
        return std::max(16, (128 << 10) / std::max(width, 1));
    }
    // Below this many pixels (half a phone screen) a redraw is drawn by the caller alone: threads
    // gain little there, and on a busy machine a helper not given a core at once would hold the
    // frame up.
    static constexpr long long SHARED_FROM = 1 << 20;
    // A new screen's scaled pictures all fall due in its second frame, dozens of them: made in
    // one frame they would make it a slow one. Past this many pixels of them a frame, the rest
    // wait for the next, drawn filtered meanwhile (the first is made whatever its size).
    static constexpr long long PICTURES_MADE_PER_FRAME = 1 << 17;
    // The pixels of the scaled pictures kept now.
    size_t KeptPixels() const { return pictures_.keptPixels(); }
    // Redraws of at least `pixels` are shared out (SHARED_FROM unless set), for comparison.
    void ShareFrom(long long pixels) { sharedFrom_ = pixels; }
    // The rectangles the last finished frame drew, disjoint; empty when it looked as the one
    // before.
    const std::vector<PixelRect>& Changed() const { return changed_; }

    void BeginFrame(Color clear);
    void Draw(const DrawQuad& quad);
    void EndFrame();
    // The last finished frame in straight RGBA; nothing before the first one.
    std::optional<Image> FinishedFrame() const;

  private:
    struct Drawn {
        DrawQuad quad;
        PixelRect reach;
    };
    // What draws; the renderer of a layer shares its frame's, and so its kept pictures.
    struct Tools {
        explicit Tools(int helpers)
            : pool(helpers), painters(static_cast<size_t>(pool.Workers())) {}
        SoftwareRasterizer rasterizer;  // answers where quads land; the painters draw
        ScaledPictureCache pictures;
        WorkerPool pool;
        std::vector<BandPainter> painters;  // one per worker of the pool
    };
    // A faded group's picture, or what lies below the first one, drawn by a renderer of its
    // own that keeps it between frames.
    struct Layer {
        std::unique_ptr<SoftwareRenderer> renderer;
        LayerPicture picture;
        std::vector<Drawn> quads;  // as they came, for a frame that hands the group over
    };
    explicit SoftwareRenderer(Tools& shared);
    // Replaces each run of held quads of a faded group by one that puts its picture on the
    // frame, and what lies below the first of them by one more: while a group fades, all that
    // changes is its opacity.
    void ComposeLayers(Color clear);
    // Layer `index` of layers_ made from the held quads [begin, end) within `rect`, and the
    // quad that stands for it in the frame's list.
    HeldQuad ComposeLayer(size_t index, size_t begin, size_t end, const PixelRect& rect,
                          float alpha, Color clear);
    // Draws the quads, moved by -rect's corner, as this layer's picture over `clear`; its
    // Changed() then holds what differs from the last one.
    void ComposeLayerPicture(const HeldQuad* begin, const HeldQuad* end, const PixelRect& rect,
                             Color clear);

    // Draws the quads held so far where they differ from the last frame's.
    void Flush();
    // Fills changed_ with what differs between drawn_ and held_.
    void FindChanges(Color clear);
    // Joins overlapping and nearby rectangles of changed_, so no pixel is drawn twice.
    void MergeChanges();
    // The pixels each held quad is sure to paint opaque, where that is worth knowing.
    void FindCovers();
    // Notes the kept pictures of the quads to be drawn, and makes the ones now due, side by
    // side: the painters then only read them.
    void KeepScaledPictures(bool shared);
    // Whether the covers together paint every pixel opaque (a backdrop drawn in pieces).
    bool CoversWhole() const;
    // Whether some later quad's cover hides all the quad reaches.
    bool HiddenWhole(size_t quad) const;
    // Draws the changed rectangles in bands.
    void DrawBands(Color clear, bool shared);
    void Forget(const SoftwareTexture* texture);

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
    long long sharedFrom_ = SHARED_FROM;
    bool composeGroups_ = true;
    std::vector<HeldQuad> held_;
    // Scratch for Flush, kept to spare allocations.
    std::vector<OpaqueCoverOf> frameCovers_;
    std::vector<PixelRect> bands_;
    struct Due {
        ScaledPictureCache::Key key;
        size_t quad;
    };
    std::vector<Due> due_;
    std::vector<std::optional<SoftwareTexture>> made_;
    std::unique_ptr<Tools> ownTools_;  // none in a layer's renderer
    Tools& tools_;
    SoftwareRasterizer& rasterizer_;
    ScaledPictureCache& pictures_;
    WorkerPool& pool_;
    std::vector<BandPainter>& painters_;
    std::vector<std::unique_ptr<Layer>> layers_;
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
