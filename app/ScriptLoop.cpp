#include "app/ScriptLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "app/Screenshot.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/platform/sdl/SdlBackend.h"

namespace hexaflip {

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
constexpr float LONGEST_FRAME = 0.25f;

class SdlScriptHost final : public ScriptHost {
  public:
    SdlScriptHost(engine::Engine& engine, engine::SdlBackend& backend)
        : engine_(engine), backend_(backend), last_(SDL_GetPerformanceCounter()) {}

    void RunFrame() override {
        float seconds = FRAME_SECONDS;
        if (!backend_.IsOffscreen()) {
            const uint64_t now = SDL_GetPerformanceCounter();
            const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
            seconds =
                std::clamp(static_cast<float>((now - last_) / frequency), 0.0f, LONGEST_FRAME);
            last_ = now;
        }
        engine_.Frame(seconds);
    }

    // Through SDL's own queue, so the key takes the way a pressed key takes.
    void SendKey(const std::string& name) override {
        SDL_Event event{};
        event.key.keysym.sym = SDL_GetKeyFromName(name.c_str());
        event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        SDL_PushEvent(&event);
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    // One character an event, as a keyboard sends them.
    void SendText(const std::string& text) override {
        for (size_t start = 0; start < text.size();) {
            size_t end = start + 1;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
                ++end;
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            const std::string character = text.substr(start, end - start);
            std::snprintf(event.text.text, sizeof event.text.text, "%s", character.c_str());
            SDL_PushEvent(&event);
            start = end;
        }
    }

    bool SaveScreenshot(const std::string& path, std::string& reason) override {
        return hexaflip::SaveScreenshot(backend_, path, reason);
    }

    void Quit() override {
        backend_.RequestQuit();
        engine_.Frame(0);
    }

  private:
    engine::Engine& engine_;
    engine::SdlBackend& backend_;
    uint64_t last_;
};

}  // namespace

bool IsSdlKeyName(const std::string& name) {
    return SDL_GetKeyFromName(name.c_str()) != SDLK_UNKNOWN;
}

int RunScriptLoop(engine::Engine& engine, engine::SdlBackend& backend, const std::string& fileName,
                  const std::vector<ScriptCommand>& script) {
    SdlScriptHost host(engine, backend);
    return RunScript(engine, host, fileName, script, std::cout, std::cerr);
}

}  // namespace hexaflip
