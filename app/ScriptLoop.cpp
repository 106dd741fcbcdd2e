/*
 * Joins the script runner to SDL with a ScriptHost that runs engine frames, puts key and text
 * events into SDL's queue and takes screenshots from the backend. Events wait in the queue, so
 * they have an effect only once a frame runs after them. IsSdlKeyName shares ParseKeyChord with
 * SendKey, so a name it accepts is read the same way when it is sent.
 */
#include "app/ScriptLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "app/Screenshot.h"
#include "app/ScriptRunner.h"
#include "engine/Engine.h"
#include "engine/platform/sdl/SdlBackend.h"

namespace hexaflip {

namespace {

constexpr float FRAME_SECONDS = 1.0f / 60;
// A longer gap between two frames in a window counts as this much: after a stall of 2 s the game
// moves on by 0.25 s.
constexpr float LONGEST_FRAME = 0.25f;

// A key with the modifiers held with it: "Shift+Tab", "Ctrl+Q", or a key alone.
struct KeyChord {
    SDL_Keycode key = SDLK_UNKNOWN;
    int modifiers = KMOD_NONE;
};

// Prefixes come off the front in whatever order they stand: "Ctrl+Shift+Tab" loses "Ctrl+" in the
// first pass and "Shift+" in the second, and "Tab" is left for SDL. A prefix with nothing after it
// is not taken off.
KeyChord ParseKeyChord(const std::string& name) {
    static const std::pair<const char*, int> MODIFIERS[] = {
        {"Shift+", KMOD_LSHIFT}, {"Ctrl+", KMOD_LCTRL}, {"Alt+", KMOD_LALT}};
    KeyChord chord;
    std::string rest = name;
    for (bool found = true; found && rest.size() > 1;) {
        found = false;
        for (const auto& [prefix, modifier] : MODIFIERS) {
            if (rest.rfind(prefix, 0) == 0 && rest.size() > std::strlen(prefix)) {
                chord.modifiers |= modifier;
                rest = rest.substr(std::strlen(prefix));
                found = true;
            }
        }
    }
    chord.key = SDL_GetKeyFromName(rest.c_str());
    return chord;
}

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
        const KeyChord chord = ParseKeyChord(name);
        SDL_Event event{};
        event.key.keysym.sym = chord.key;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
        event.key.keysym.mod = static_cast<Uint16>(chord.modifiers);
        event.type = SDL_KEYDOWN;
        event.key.state = SDL_PRESSED;
        SDL_PushEvent(&event);
        // The queue holds its own copy of the key-down event, so the same struct can be turned
        // into the release.
        event.type = SDL_KEYUP;
        event.key.state = SDL_RELEASED;
        SDL_PushEvent(&event);
    }

    // One character an event, as a keyboard sends them.
    void SendText(const std::string& text) override {
        for (size_t start = 0; start < text.size();) {
            size_t end = start + 1;
            // Bytes of the form 10xxxxxx continue a UTF-8 character: in "é", C3 A9, the second
            // byte is such a one, so both go into one event.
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
        // Without the qualifier the name would find this member, not the free function.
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
    return ParseKeyChord(name).key != SDLK_UNKNOWN;
}

int RunScriptLoop(engine::Engine& engine, engine::SdlBackend& backend, const std::string& fileName,
                  const std::vector<ScriptCommand>& script) {
    SdlScriptHost host(engine, backend);
    return RunScript(engine, host, fileName, script, std::cout, std::cerr);
}

}  // namespace hexaflip
