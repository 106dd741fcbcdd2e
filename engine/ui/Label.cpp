/*
 * Turns a label's text into a texture and draws it aligned in the node's rectangle. Draw works out
 * the pixel size from the canvas and node scales, leaves early when nothing would be seen, and
 * goes to the TextCache only when it has no valid texture or the text or size has changed. The
 * size getters report the last fetch, so they follow a change only after the next visible Draw.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRenderer.h"

namespace engine::ui {

void Label::Draw(const UiNode& node, Color tint) {
    if (text.empty())
        return;
    float pixels = fontSize * node.canvas->scaleFactor() * std::fabs(node.frame.scale.y);
    int pixelSize = static_cast<int>(std::lround(pixels));
    if (pixelSize <= 0)
        return;
    Rect box = ui::ToScreen(*node.canvas, node.frame.CanvasRect());
    // Unseen text is rendered once it comes into view: a page beside the one shown costs
    // nothing until it slides in.
    const bool seen = tint.a > 0 && box.max.x > node.clip.min.x && box.min.x < node.clip.max.x &&
                      box.max.y > node.clip.min.y && box.min.y < node.clip.max.y;
    if (!seen)
        return;
    // Compares the size asked for, not the fitted one; otherwise a shrunk label would be fetched
    // again at every draw.
    if (!texture_.valid() || text != renderedText_ || pixelSize != renderedPixelSize_) {
        TextCache& texts = Engine::current()->texts();
        Sprite rendered = texts.Get(text, pixelSize);
        fittedPixelSize_ = pixelSize;
        if (bestFit && rendered.valid() &&
            (rendered.width() > box.width() || rendered.height() > box.height())) {
            // The tighter side decides, rounded down: text of 300 by 60 at size 50 in a box of 250
            // by 80 gives min(0.83, 1.33), so size 41.
            const float fit = std::min(box.width() / static_cast<float>(rendered.width()),
                                       box.height() / static_cast<float>(rendered.height()));
            const int fitted = static_cast<int>(std::floor(pixelSize * fit));
            if (fitted > 0) {
                rendered = texts.Get(text, fitted);
                fittedPixelSize_ = fitted;
            }
        }
        texture_ = std::move(rendered);
        renderedText_ = text;
        renderedPixelSize_ = pixelSize;
        ++renders_;
    }
    if (!texture_.valid())
        return;
    float w = static_cast<float>(texture_.width()), h = static_cast<float>(texture_.height());
    // Relies on the order of TextAlignment, three columns to a row: MiddleRight is 5, so column 2
    // and row 1.
    int a = static_cast<int>(alignment);
    int column = a % 3, row = a / 3;  // screen rows go down
    float x = column == 0 ? box.min.x : column == 1 ? box.center().x - w / 2 : box.max.x - w;
    float y = row == 0 ? box.min.y : row == 1 ? box.center().y - h / 2 : box.max.y - h;
    ui::DrawClipped({{x, y}, {x + w, y + h}}, node.clip, {texture_.texture()}, tint);
}

Vector2 Label::renderedSize() const {
    if (!texture_.valid())
        return {};
    return {static_cast<float>(texture_.width()), static_cast<float>(texture_.height())};
}

}  // namespace engine::ui
