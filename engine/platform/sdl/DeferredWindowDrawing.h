#pragma once

// A window's drawing chosen when the first frame is shown rather than when the window opens, so
// that what the choice waits for (the renderer probe's child, RendererProbe.h) runs beside the
// start-up's own work instead of before it. Textures made before the choice are kept as
// pictures and handed to the chosen drawing then; their ids stay the ones given out here.

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/sdl/WindowDrawing.h"

namespace engine {

class DeferredWindowDrawing final : public WindowDrawing {
  public:
    // `choose` makes the drawing; it runs once, at the first frame shown (again at the next one
    // when it throws). Until then `sizeBeforeChoice` tells the drawable size.
    using Choose = std::function<std::unique_ptr<WindowDrawing>()>;
    using Size = std::function<bool(int& width, int& height)>;
    DeferredWindowDrawing(Size sizeBeforeChoice, Choose choose);

    bool DrawableSize(int& width, int& height) const override;
    TextureId CreateTexture(const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    void Show(Color clear, const std::vector<DrawQuad>& quads) override;
    bool ShowAgain() override;
    std::optional<Image> LastFrame() override;

    // Whether the drawing has been chosen: the first frame has been shown.
    bool HasChosen() const { return chosen_ != nullptr; }

  private:
    void ChooseNow();

    Size sizeBeforeChoice_;
    Choose choose_;
    std::unique_ptr<WindowDrawing> chosen_;
    std::unordered_map<TextureId, Image> waiting_;  // made before the choice, by id
    std::vector<TextureId> chosenIds_;              // the chosen drawing's id of each id here
    TextureId nextTexture_ = 1;
    std::vector<DrawQuad> translated_;  // the frame's quads with the chosen drawing's ids
};

}  // namespace engine
