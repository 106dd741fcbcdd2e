#include "app/GameLoop.h"

#include <SDL.h>

#include <algorithm>
#include <iostream>

#include "app/HeadlessPlay.h"
#include "app/Screenshot.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "text/Translation.h"

namespace hexaflip {
namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
// A stall (a debugger, a dragged window) must not throw the game's clock far ahead.
constexpr float LONGEST_FRAME = 0.25f;

}  // namespace

int RunGameLoop(engine::Engine& engine, engine::SdlBackend& backend,
                const CommandLineOptions& options) {
    const bool screenshot = !options.screenshotPath.empty();
    // Offscreen, frames run on a steady clock of 1/60 s, so a screenshot shows the same moment
    // of the game whatever the machine's speed; with no screenshot to take they keep real time.
    const bool steadyClock = backend.IsOffscreen();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    bool screenshotTaken = false;
    int status = 0;
    GameOverWatch gameOver;
    bool resultPrinted = false;
    while (!engine.quitRequested()) {
        float seconds = FRAME_SECONDS;
        if (!steadyClock) {
            const uint64_t now = SDL_GetPerformanceCounter();
            seconds = std::clamp(static_cast<float>((now - last) / frequency), 0.0f, LONGEST_FRAME);
            last = now;
        } else if (!screenshot) {
            SDL_Delay(static_cast<Uint32>(FRAME_SECONDS * 1000));  // nobody waits for a picture
        }
        engine.Frame(seconds);
        if (screenshot && !screenshotTaken &&
            engine::Time::time + 1e-6 >= options.screenshotAfter) {
            screenshotTaken = true;
            if (std::string reason; !SaveScreenshot(backend, options.screenshotPath, reason)) {
                std::cerr << "hexaflip: "
                          << text::Fill(text::Tr("cannot write the screenshot '{1}': {2}"),
                                        {options.screenshotPath, reason})
                          << "\n";
                status = 1;
            }
            backend.RequestQuit();
        }
        if (options.quitOnGameOver && !resultPrinted) {
            if (const auto report = gameOver.Check()) {
                resultPrinted = true;
                PrintGameOver(*report, std::cout, std::cerr);
                backend.RequestQuit();
            }
        }
    }
    return status;
}

}  // namespace hexaflip
