#pragma once

#include <functional>
#include <iosfwd>

namespace hexaflip {

// Runs the game's loop. An exception that escapes a component's sequence or event handler
// would abort the process and lose everything since the last save: instead the record is
// saved, the failure is told on `err`, and the program ends with status 1.
int RunSavingOnFailure(const std::function<int()>& loop, std::ostream& err);

// The exit status of a run whose last save, the quit's, failed; the save before it is whole.
inline constexpr int SAVE_FAILED_STATUS = 4;

// The program's status once its loop has ended with `status`: SAVE_FAILED_STATUS when the last
// save failed and the loop did not fail by itself. Then `keepNoticeUp` (with a window) runs
// first, so that the player reads the save notice before the window closes.
int StatusAfterQuit(int status, const std::function<void()>& keepNoticeUp);

}  // namespace hexaflip
