#pragma once

// The level's hint: two lines low over the board in a portrait window, up to five in the
// column beside the board in a landscape one, where the board takes the whole height and a
// card over its foot would hide cells. Wrapped again when the window's shape flips.

#include <string>

#include "engine/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace hexaflip {

class LevelHintBox : public engine::Component {
  public:
    static constexpr int MAX_LINES = 5;
    static constexpr int PORTRAIT_LINES = 2;

    engine::ui::Label* Lines[MAX_LINES] = {};
    // The lines' width in each shape (the layout may not have moved them yet when it flips).
    float PortraitWidth = 0;
    float LandscapeWidth = 0;
    // In a landscape window the card takes the height of its lines.
    engine::ui::RectTransform* Backdrop = nullptr;
    static constexpr float LINE_HEIGHT = 64;
    static constexpr float PADDING = 22;

    void Show(const std::string& hint);
    // The lines joined as they read: the hint whole when it fitted.
    std::string ShownText() const;
    void Update() override;

  private:
    void Wrap();
    float LandscapeHeight() const;
    std::string hint_;
    int wrappedLandscape_ = -1;  // the shape the lines were wrapped for; -1 not yet
    int lineCount_ = 0;
};

}  // namespace hexaflip
