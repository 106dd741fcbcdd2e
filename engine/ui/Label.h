#pragma once

// A line of text drawn through the backend's text renderer, aligned in its rectangle. The text
// is rendered at the screen's pixel size, through the engine's TextCache, and kept as a texture
// until the text or size changes.

#include <string>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

class Label : public Graphic {
  public:
    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 48;  // canvas units
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Shrinks the text below fontSize where it would not fit its rectangle.
    bool bestFit = false;

    void Draw(const UiNode& node, Color tint) override;
    int renderCount() const { return renders_; }  // how often the text was (re)fetched
    // The drawn text's size in screen pixels; zero before it is first drawn.
    Vector2 renderedSize() const;
    // The share of fontSize the text is drawn at: below 1 where bestFit shrank it.
    float fittedShare() const {
        return renderedPixelSize_ > 0 ? static_cast<float>(fittedPixelSize_) / renderedPixelSize_
                                      : 1.0f;
    }

  private:
    Sprite texture_;
    std::string renderedText_;
    int renderedPixelSize_ = 0;  // the size asked for, before any best fit
    int fittedPixelSize_ = 0;    // the size drawn
    int renders_ = 0;
};

}  // namespace engine::ui
