#pragma once

// The rules in a few short pages, each with a small drawn example: clone, jump, capture, the
// full board, hearts. Every opening starts at the first page.

#include <vector>

#include "engine/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
}  // namespace ui
}  // namespace engine

namespace hexaflip {

namespace kit {
struct Kit;
class DialogControls;
}  // namespace kit

class HelpScreen : public engine::Component {
  public:
    std::vector<engine::GameObject*> Pages;
    std::vector<engine::ui::Image*> Dots;
    engine::ui::Button* BackButton = nullptr;
    engine::ui::Button* NextButton = nullptr;
    engine::ui::Button* DoneButton = nullptr;  // in place of Next on the last page
    kit::DialogControls* Keys = nullptr;

    void OnEnable() override;
    void ShowPage(int page);
    void NextPage() { ShowPage(page_ + 1); }
    void PreviousPage() { ShowPage(page_ - 1); }
    int page() const { return page_; }

  private:
    int page_ = 0;
};

engine::ui::Panel* BuildHelpPanel(const kit::Kit& kit, engine::Transform* canvas);

}  // namespace hexaflip
