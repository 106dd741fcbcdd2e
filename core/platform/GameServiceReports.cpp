#include "platform/GameServiceReports.h"

namespace hexaflip {
namespace {

// Not signed in: every report is dropped, so the rules behave the same without the service.
class NotSignedInReports final : public GameServiceReports {
  public:
    void UnlockAchievement(std::string_view) override {}
    void IncrementAchievement(std::string_view, int) override {}
    void AddScoreToLeaderboard(std::string_view, int64_t) override {}
};

NotSignedInReports notSignedIn;
GameServiceReports* current = &notSignedIn;

}  // namespace

GameServiceReports& GameServiceReports::Current() {
    return *current;
}

void GameServiceReports::SetCurrent(GameServiceReports* sink) {
    current = sink ? sink : &notSignedIn;
}

ScopedGameServiceReports::ScopedGameServiceReports(GameServiceReports& sink)
    : previous_(&GameServiceReports::Current()) {
    GameServiceReports::SetCurrent(&sink);
}

ScopedGameServiceReports::~ScopedGameServiceReports() {
    GameServiceReports::SetCurrent(previous_);
}

}  // namespace hexaflip
