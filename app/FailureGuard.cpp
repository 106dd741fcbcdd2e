#include "app/FailureGuard.h"

#include <exception>
#include <ostream>

#include "session/GameManager.h"
#include "text/Translation.h"

namespace hexaflip {

int RunSavingOnFailure(const std::function<int()>& loop, std::ostream& err) {
    try {
        return loop();
    } catch (const std::exception& error) {
        err << "hexaflip: "
            << text::Fill(text::Tr("stopped by an internal error: {1}"), {error.what()}) << "\n";
    }
    // The save a quit makes; the engine's frame is not run again, it may be what failed.
    if (GameManager::instance != nullptr && !GameManager::instance->IsDestroyed())
        GameManager::instance->OnApplicationQuit();
    return 1;
}

int StatusAfterQuit(int status, const std::function<void()>& keepNoticeUp) {
    const GameManager* manager = GameManager::instance;
    if (manager == nullptr || manager->IsDestroyed() || manager->lastSaveError().empty())
        return status;
    // The message is on standard error already; the window shows the notice before it closes.
    if (keepNoticeUp)
        keepNoticeUp();
    return status != 0 ? status : SAVE_FAILED_STATUS;
}

}  // namespace hexaflip
