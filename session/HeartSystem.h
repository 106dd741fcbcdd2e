#pragma once

// The hearts display of the game scene: the count, a heart filled to the share of hearts left,
// and the time to the next heart. While the scene is open it runs the refill timer; once, when
// the scene starts, CheckTime credits the hearts earned while it was closed.

#include <cstdint>
#include <string>

#include "engine/Singleton.h"

namespace engine::ui {
class Label;
class Image;
}  // namespace engine::ui

namespace hexaflip {

class HeartSystem : public engine::Singleton<HeartSystem> {
  public:
    // Minutes and seconds to the next heart, "mm:ss"; empty while the hearts are full.
    engine::ui::Label* TimeToRefill = nullptr;
    engine::ui::Label* NoOfHearts = nullptr;
    // Filled to Hearts / MaxHearts.
    engine::ui::Image* HeartFill = nullptr;

    // Runs after every other per-frame work, so that the frame's changes to the record count.
    void LateUpdate() override;

    void UpdateHeartAmount();
    void CheckTime();
    // True once CheckTime has taken the heart of a game left unfinished, for the start screen's
    // notice.
    bool TookLeftGameHeart() const { return tookLeftGameHeart_; }

    // UpdateHeartAmount on the live display, if the game scene has one.
    static void UpdateDisplay();

    // The countdown text of `seconds`: minutes modulo 60 and seconds, two digits each.
    static std::string FormatCountdown(int32_t seconds);
    // remaining - frame, rounded to the nearest whole second (halves to even) and kept within
    // 32 bits, so that a far-off due time from a changed clock cannot overflow.
    static int32_t SecondsToShow(double remainingSeconds, double frameSeconds);

  private:
    bool tookLeftGameHeart_ = false;
};

}  // namespace hexaflip
