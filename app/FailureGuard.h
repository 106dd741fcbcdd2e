#pragma once

#include <functional>
#include <iosfwd>

namespace hexaflip {

// Runs the game's loop. An exception that escapes a component's sequence or event handler
// would abort the process and lose everything since the last save: instead the record is
// saved, the failure is told on `err`, and the program ends with status 1.
int RunSavingOnFailure(const std::function<int()>& loop, std::ostream& err);

}  // namespace hexaflip
