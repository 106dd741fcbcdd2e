#pragma once

namespace hexaflip {

// Large blocks (pictures, frames, tunes) are taken straight from the system and given back to
// it when freed. glibc otherwise raises its threshold for that to the size of the first large
// block freed, and keeps every later one's memory in its heap, or in the heap of the thread that
// made it, long after the picture or the tune is gone. The threads share one heap. Elsewhere
// nothing changes.
void ReturnLargeBlocksToTheSystem();

}  // namespace hexaflip
