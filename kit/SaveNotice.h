#pragma once

// A short notice over every screen that the player's progress could not be saved, with the
// reason, so that a full or read-only disk never loses progress without a word. It hides by
// itself; the next save tries again.

#include <string>

#include "engine/Component.h"
#include "session/GameManager.h"
#include "text/Translation.h"

namespace engine::ui {
class Label;
}

namespace hexaflip {

class SaveNotice : public engine::Component, public SaveListener {
  public:
    static constexpr const char* MESSAGE = text::Mark("Progress could not be saved");
    static constexpr float SHOW_SECONDS = 6;

    // Shows MESSAGE over `reason` (for example "The disk is full") for SHOW_SECONDS of real
    // time; a second failure starts the time again.
    void Show(const std::string& reason);
    // Hides it at once: the save that followed succeeded.
    void Hide();

    bool shown() const;
    // The notice's text, MESSAGE and the reason ("MESSAGE:\nreason"); empty before the first
    // failure.
    const std::string& text() const;

    void Update() override;
    void SaveFailed(const std::string& reason) override { Show(reason); }
    void SaveSucceeded() override { Hide(); }

  private:
    void Build();

    engine::GameObject* canvasObject = nullptr;
    engine::ui::Label* reasonLabel = nullptr;
    std::string message;
    float remainingSeconds = 0;
};

// Adds the notice to the manager's object, which lives for the whole run, and tells the manager
// of it.
SaveNotice* AddSaveNotice(GameManager& manager);

}  // namespace hexaflip
