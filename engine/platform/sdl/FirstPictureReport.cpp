/*
 * Subtracts a launch time handed over in the environment from the system's wall clock and prints
 * the difference in milliseconds.
 */
#include "engine/platform/sdl/FirstPictureReport.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

void ReportFirstPicture() {
    const char* launched = std::getenv("HEXAFLIP_LAUNCHED_NS");
    if (launched == nullptr) {
        return;
    }
    long long nanoseconds = 0;
    const char* end = launched + std::strlen(launched);
    // Parsing must reach the end of the text: "12a" stops at the letter and nothing is printed.
    if (std::from_chars(launched, end, nanoseconds).ptr != end) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    std::fprintf(stderr, "first picture: %.1f ms\n", (now - nanoseconds) / 1e6);
}

}  // namespace engine
