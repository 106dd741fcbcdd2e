#include "services/SocialServiceManager.h"

namespace hexaflip {

void SocialServiceManager::Awake() {
    if (!ClaimInstance())
        return;
    GameServiceReports::SetCurrent(this);
}

void SocialServiceManager::Start() {
    Login(true);
}

void SocialServiceManager::OnDestroy() {
    // The rules must never report to a manager that is gone.
    if (&GameServiceReports::Current() == this)
        GameServiceReports::SetCurrent(nullptr);
}

// Signed out, reports are dropped; the client sends them once a player is signed in.
void SocialServiceManager::UnlockAchievement(std::string_view) {
    if (!IsSignedIn())
        return;
}

void SocialServiceManager::IncrementAchievement(std::string_view, int) {
    if (!IsSignedIn())
        return;
}

void SocialServiceManager::AddScoreToLeaderboard(std::string_view, int64_t) {
    if (!IsSignedIn())
        return;
}

void SocialServiceManager::ShowAchievementsUI() {
    if (!IsSignedIn())
        Login(false);
}

void SocialServiceManager::ShowLeaderboardUI() {
    if (!IsSignedIn())
        Login(false);
}

void SocialServiceManager::Login(bool syncAll) {
    // No game-service client on this platform: the sign-in fails at once.
    OnSignInFinished(false, syncAll);
}

void SocialServiceManager::OnSignInFinished(bool success, bool syncAll) {
    signedIn = success;
    (void)syncAll;  // the sync after a successful sign-in comes with the client
}

}  // namespace hexaflip
