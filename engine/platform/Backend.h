#pragma once

// The boundary between the engine and a platform backend (SDL2 or headless). The engine
// decides what to draw and where; a backend only puts pixels on a target, reads input and plays
// sound. Nothing here knows about game objects.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Pixels.h"

namespace engine {

using TextureId = uint32_t;  // 0 is "no texture"
using SoundId = uint32_t;    // 0 is "no sound"
using ChannelId = int32_t;   // -1 is "not playing"

// One textured rectangle in screen pixels (origin top left, y down).
struct DrawQuad {
    TextureId texture = 0;  // 0 draws a plain rectangle in `tint`
    float centerX = 0, centerY = 0;
    float width = 0, height = 0;
    float rotationDegrees = 0;  // clockwise on screen
    Color tint;
    // The part of the texture to use, in 0..1 texture coordinates; the rectangle above is the
    // part's size on screen (used for an image's fill amount).
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    // The opacity of the UI group the quad belongs to, faded as a whole: a run of quads of one
    // group is composed at their own tints and put on the frame at this opacity. A drawing
    // that composes no groups multiplies it into the tint, each quad faded alone.
    float layerAlpha = 1;
    uint32_t layer = 0;  // the group, 0 for none

    bool operator==(const DrawQuad&) const = default;
    // The quad's own opacity times its group's, as drawn when it is faded alone.
    DrawQuad FadedAlone() const {
        DrawQuad alone = *this;
        alone.tint.a *= layerAlpha;
        alone.layerAlpha = 1;
        alone.layer = 0;
        return alone;
    }
};

enum class InputEventType {
    PointerDown,
    PointerUp,
    PointerMove,
    KeyUp,
    Text,
    Quit,    // window closed, SIGTERM, SIGINT
    Pause,   // sent to the background or minimised
    Resume,  // back in the foreground
    Resized,
};

struct InputEvent {
    InputEventType type;
    float x = 0, y = 0;  // pointer position in screen pixels
    int key = 0;         // for KeyUp: the key's character in lower case ('s'), or a KEY_ value
    std::string text{};  // for Text: what was typed, in UTF-8; TYPED_BACKSPACE for Backspace
};

inline constexpr int KEY_ESCAPE = 27;
inline constexpr int KEY_RETURN = 13;
// Backspace in typed text, where it removes what came before it.
inline constexpr char TYPED_BACKSPACE = '\b';
// Keys without a character, beyond the character codes.
inline constexpr int KEY_LEFT = 0x10001;
inline constexpr int KEY_RIGHT = 0x10002;
inline constexpr int KEY_F11 = 0x10003;
inline constexpr int KEY_TAB = 9;
inline constexpr int KEY_SPACE = ' ';
inline constexpr int KEY_BACKTAB = 0x10004;  // Shift+Tab
inline constexpr int KEY_UP = 0x10005;
inline constexpr int KEY_DOWN = 0x10006;
inline constexpr int KEY_F1 = 0x10007;
// A game controller's Start button.
inline constexpr int KEY_PAUSE = 0x10008;

// One part of a played sequence: a sound and how many of its frames (at its own rate) come
// before the next part starts; the frames past them ring on over the next part's start.
struct SequencePart {
    SoundId sound = 0;
    int bodyFrames = 0;
};

class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual bool Available() const = 0;  // false without an audio device: everything is silent
    // False for a device that takes sounds but never sounds them (headless): the samples it is
    // given need not be made.
    virtual bool PlaysSound() const { return Available(); }
    virtual SoundId LoadSound(const std::string& path) = 0;  // 0 on failure
    // Interleaved signed 16-bit samples.
    virtual SoundId CreateSound(const std::vector<int16_t>& samples, int sampleRate,
                                int channels) = 0;
    // Frees a sound made or loaded before, stopping it where it plays; its id is not used again.
    virtual void DestroySound(SoundId sound) = 0;
    virtual ChannelId Play(SoundId sound, bool loop, float volume) = 0;
    // The parts one after another without a gap (a tune made of sections, held in memory once
    // each however often they come); with `loop`, from the first again after the last. One
    // sequence plays at a time: a new one ends the one before. A device that cannot plays the
    // first part alone.
    virtual ChannelId PlaySequence(const std::vector<SequencePart>& parts, bool loop,
                                   float volume) {
        return parts.empty() ? -1 : Play(parts.front().sound, loop, volume);
    }
    virtual void Stop(ChannelId channel) = 0;
    virtual bool IsPlaying(ChannelId channel) const = 0;
};

class Backend {
  public:
    virtual ~Backend() = default;

    // The drawable size in pixels (HiDPI-aware).
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    virtual TextureId CreateTexture(const Image& image) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // Loads a PNG; an empty image when it cannot be read.
    virtual Image LoadImage(const std::string& path) = 0;
    // White glyphs whose alpha is the coverage, tinted when drawn. `pixelSize` is the font size.
    virtual Image RenderText(const std::string& utf8, int pixelSize) = 0;
    // The width of RenderText's picture of the text, without drawing it where the backend can.
    virtual int TextWidth(const std::string& utf8, int pixelSize) {
        return RenderText(utf8, pixelSize).width;
    }

    virtual void BeginFrame(Color clear) = 0;
    // The quads drawn from now on belong to UI group `layer` (0 for none), faded to `alpha` as
    // a whole: Draw stamps each with them (DrawQuad::layer, DrawQuad::layerAlpha).
    void SetLayer(uint32_t layer, float alpha) {
        layer_ = layer;
        layerAlpha_ = alpha;
    }
    virtual void Draw(const DrawQuad& quad) = 0;
    virtual void EndFrame() = 0;  // presents the frame (or keeps it offscreen)
    // Saves the last finished frame as PNG; false when it could not be written.
    virtual bool SaveFrame(const std::string& path) = 0;

    // Appends the events that arrived since the last call.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;

    virtual AudioDevice& Audio() = 0;

    // Per-user folder for the save file; a browser for an address.
    virtual std::string PersistentDataFolder() = 0;
    virtual bool OpenUrl(const std::string& url) = 0;
    // Switches between a window and the whole screen; false where there is no window.
    virtual bool ToggleFullscreen() { return false; }
    virtual bool IsFullscreen() const { return false; }
    // Whether the screen may blank or lock while the game runs (not while a game is played).
    virtual void AllowScreenSaver(bool) {}
    // The player's languages as locale names ("de_DE", "pt_BR", "fr"), most wanted first; none
    // where the system does not say.
    virtual std::vector<std::string> PreferredLocales() { return {}; }

  protected:
    DrawQuad InLayer(const DrawQuad& quad) const {
        DrawQuad stamped = quad;
        stamped.layer = layer_;
        stamped.layerAlpha = layerAlpha_;
        return stamped;
    }

  private:
    uint32_t layer_ = 0;
    float layerAlpha_ = 1;
};

}  // namespace engine
