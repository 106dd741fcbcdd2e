#pragma once

namespace engine {

// With HEXAFLIP_LAUNCHED_NS set to the nanoseconds of CLOCK_REALTIME when the program was
// started (`date +%s%N`), prints on standard error how long the first picture took since,
// "first picture: N ms", for the start-up benchmark. Nothing otherwise.
void ReportFirstPicture();

}  // namespace engine
