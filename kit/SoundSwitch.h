#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

namespace hexaflip {

// A switch on the screen for one of the player's two sound settings: it shows whether the
// setting is on and flips it when pressed.
class SoundSwitch : public engine::Component {
  public:
    enum class Setting { Music, SoundFx };

    engine::ui::Image* Picture = nullptr;
    // [0] while the setting is on, [1] while it is off.
    std::array<engine::Sprite, 2> ButtonSprite;

    void Start() override;
    // Several switches of one setting share the screen (start, header, pause): each follows
    // the setting, whichever of them flipped it.
    void LateUpdate() override { SetButtonState(); }
    // Bound to the control's press.
    void Toggle();

  protected:
    explicit SoundSwitch(Setting flips) : setting(flips) {}

  private:
    void SetButtonState();

    Setting setting;
};

// The music switch: music plays or stops at once.
class MusicButton : public SoundSwitch {
  public:
    engine::ui::Image*& MusicImage = Picture;

    MusicButton() : SoundSwitch(Setting::Music) {}
    void ToggleMusic() { Toggle(); }
};

// The sound-effects switch: switched on, it says so with "Select".
class SoundButton : public SoundSwitch {
  public:
    engine::ui::Image*& SoundImage = Picture;

    SoundButton() : SoundSwitch(Setting::SoundFx) {}
    void ToggleSound() { Toggle(); }
};

}  // namespace hexaflip
