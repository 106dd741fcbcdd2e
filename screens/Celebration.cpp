/*
 * Throws a set of pieces up from their anchor and lets them fall while they fade, one pass of a
 * loop per frame. Play restarts the sequence; Shower works out each position afresh from the
 * elapsed time and the piece's index, so no flight is stored between frames.
 */
#include "screens/Celebration.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "kit/Palette.h"

namespace hexaflip {

namespace {

constexpr float TURN = 6.2831853f;
// Spread by the golden angle, so the pieces fan out evenly without a random generator.
constexpr float GOLDEN_ANGLE = 2.3999632f;

struct Flight {
    engine::Vector2 velocity;
    float delay;
};

Flight FlightOf(size_t index) {
    const float angle = std::fmod(index * GOLDEN_ANGLE, TURN);
    // Mostly upwards, some sideways; faster and slower pieces alternate.
    const float speed = Celebration::SPEED * (0.55f + 0.45f * ((index * 7) % 10) / 9.0f);
    // The absolute sine sends no piece downwards at the start, and the 300 lifts even the sideways
    // ones: index 0, at angle 0 and speed 825, starts with {825, 300}.
    const engine::Vector2 velocity{std::cos(angle) * speed,
                                   std::abs(std::sin(angle)) * speed * 1.1f + 300};
    return {velocity, 0.12f * static_cast<float>(index % 3)};  // three waves
}

}  // namespace

void Celebration::Play(engine::Color color) {
    // An earlier shower still running would otherwise move the same pieces and switch the object
    // off midway.
    StopAllSequences();
    gameObject->SetActive(true);
    playing = true;
    StartSequence(Shower(color));
}

engine::Sequence Celebration::Shower(engine::Color color) {
    for (size_t i = 0; i < Pieces.size(); ++i)
        Pieces[i]->color = i % 2 == 0 ? color : kit::TITLE_GOLD;
    for (float t = 0; t < SECONDS; t += engine::Time::deltaTime) {
        for (size_t i = 0; i < Pieces.size(); ++i) {
            const Flight flight = FlightOf(i);
            const float flown = std::max(0.0f, t - flight.delay);
            auto* rect = Pieces[i]->GetComponent<engine::ui::RectTransform>();
            rect->SetAnchoredPosition({flight.velocity.x * flown,
                                       flight.velocity.y * flown - GRAVITY * flown * flown / 2});
            Pieces[i]->gameObject->SetActive(t >= flight.delay);
        }
        // Opaque until 1.32 s, half faded at 1.76 s.
        if (Group)
            Group->alpha = 1 - std::clamp((t - SECONDS * 0.6f) / (SECONDS * 0.4f), 0.0f, 1.0f);
        co_await engine::NextFrame{};
    }
    playing = false;
    gameObject->SetActive(false);
}

}  // namespace hexaflip
