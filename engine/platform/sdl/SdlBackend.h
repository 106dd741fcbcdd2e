#pragma once

// The SDL2 backend: a resizable HiDPI window, drawn on the GPU or by our own rasterizer as the
// machine allows (engine/platform/sdl/WindowDrawing.h), or an offscreen frame in memory, drawn
// by our own rasterizer, that needs no display at all. The last finished frame can always be
// read back for a screenshot, even in the middle of the next one.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/WindowPlacement.h"
#include "engine/platform/Backend.h"
#include "engine/platform/sdl/RendererProbe.h"
#include "engine/platform/sdl/SdlAudioDevice.h"
#include "engine/platform/sdl/SdlError.h"
#include "engine/platform/sdl/SdlFontCache.h"
#include "engine/platform/sdl/WindowDrawing.h"
#include "engine/platform/software/SoftwareRenderer.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

namespace engine {

struct WindowOptions {
    std::string title = "Hexaflip";
    // The desktop's name for the program (its desktop entry), so docks group the window with
    // its launcher.
    std::string windowClass = "org.hexaflip.Hexaflip";
    // The window of the last run, brought back onto a screen that still exists; without it the
    // first window fits the screen it opens on.
    std::optional<WindowPlacement> remembered;
    // A size asked for (in screen points; the drawable may be larger on HiDPI) wins over both,
    // centred on the screen; 0 asks for none.
    int width = 0;
    int height = 0;
    bool fullscreen = false;  // asked for: wins over the remembered state
    RendererChoice renderer = RendererChoice::Auto;
    // Told the one line that says which drawing the window uses and why, once it is chosen: when
    // the window opens for gpu and software, with the first frame for auto.
    std::function<void(const std::string& line)> drawingChosen;
    // Starts what auto's choice asks (RendererProbe::Start); a test gives a fake child.
    std::function<RendererProbe()> startProbe = RendererProbe::Start;
};

class SdlBackend final : public Backend {
  public:
    // The game's own name for its per-user folder. Earlier versions used it twice, as the
    // organisation too: their folder is OLD_DATA_SUBFOLDER inside today's.
    static constexpr const char* APPLICATION = "Hexaflip";
    static constexpr const char* OLD_DATA_SUBFOLDER = "Hexaflip";

    // Throws SdlError, for example when there is no display.
    static std::unique_ptr<SdlBackend> OpenWindow(const WindowOptions& options);
    // A frame of `width` x `height` pixels in memory; audio is opened only when asked for.
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height,
                                                       bool withAudio = false);

    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    bool IsOffscreen() const { return offscreen_ != nullptr; }
    // The renderer of an offscreen frame; null with a window.
    SoftwareRenderer* OffscreenRenderer() { return offscreen_.get(); }
    // The window, for what the engine has no words for (an icon, a size); null offscreen.
    SDL_Window* Window() const { return window_; }
    // Frames drawn into the window so far; a frame like the one on the screen is not drawn.
    int drawnFrames() const { return drawnFrames_; }
    // The font file to use before the default list.
    void SetFontPath(std::string path) { fonts_.SetFontPath(std::move(path)); }
    // The file the UI font is read from; empty when no font can be found, and the game would
    // show no text.
    std::string FontFile() { return fonts_.FontFile(); }
    // Makes the next PollEvents report Quit, as closing the window would: the game gets its
    // orderly quit (and its save) when the program decides to end by itself.
    void RequestQuit() { quitRequested_ = true; }
    // Which drawing the window uses and why, in one line; empty offscreen, and before the first
    // frame where the choice waits for it (WindowOptions::drawingChosen).
    const std::string& DrawingChosen() const { return drawingChosen_; }

    int ScreenWidth() const override { return width_; }
    int ScreenHeight() const override { return height_; }

    TextureId CreateTexture(const Image& image) override;
    void DestroyTexture(TextureId texture) override;
    Image LoadImage(const std::string& path) override;
    Image RenderText(const std::string& utf8, int pixelSize) override;
    int TextWidth(const std::string& utf8, int pixelSize) override;

    void BeginFrame(Color clear) override;
    void Draw(const DrawQuad& quad) override;
    void EndFrame() override;
    bool SaveFrame(const std::string& path) override;
    // The last finished frame's pixels; none before the first frame.
    std::optional<Image> FrameImage();

    void PollEvents(std::vector<InputEvent>& events) override;

    AudioDevice& Audio() override { return *audio_; }

    std::string PersistentDataFolder() override { return UserDataFolder(); }
    // The per-user data folder (made when missing), without a backend; empty when the system
    // has none.
    static std::string UserDataFolder();
    bool OpenUrl(const std::string& url) override;
    // Whether OpenUrl hands `url` to the system: an http or https address, without spaces or
    // control characters.
    static bool IsWebAddress(const std::string& url);
    bool ToggleFullscreen() override;
    bool IsFullscreen() const override;
    void AllowScreenSaver(bool allowed) override;
    std::vector<std::string> PreferredLocales() override;
    // The system's languages, most wanted first ("de_AT", "en"); SDL needs no start for them.
    static std::vector<std::string> SystemLocales();

    // The window's screen, its windowed size and place (kept while full screen) and whether it
    // fills the screen, as the next run should bring it back; none offscreen.
    std::optional<WindowPlacement> Placement() const;

  private:
    SdlBackend() = default;
    void UpdateDrawableSize();
    void PaceFrame();
    bool FrameUnchanged();
    void Emit(std::vector<InputEvent>& events, InputEventType type, float x = 0, float y = 0,
              int key = 0);
    void KeyReleased(const SDL_Event& e, std::vector<InputEvent>& events);
    // Game controllers, plugged in and out while the game runs: the d-pad and the left stick
    // are the arrow keys, A is Return, B is Escape, Start is KEY_PAUSE.
    void ControllerEvent(const SDL_Event& e, std::vector<InputEvent>& events);
    // Moves a framed window back to where it was asked for (placeUnderFrame_), where the
    // window manager put its frame, once the frame is known; looked at with each frame's events
    // for a short while, so that the first picture does not wait for a frame that may never
    // come (a display without a window manager).
    void KeepPlaceUnderFrame();
    void RememberWindowedPlace();
    // Mouse positions come in window points; the engine wants drawable pixels.
    void ToPixels(int windowX, int windowY, float& x, float& y) const;

    uint32_t subsystems_ = 0;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<WindowDrawing> drawing_;  // window only
    std::string drawingChosen_;
    std::optional<ScreenRect> placeUnderFrame_;
    uint64_t placeAskedAt_ = 0;  // SDL ticks
    std::unique_ptr<SoftwareRenderer> offscreen_;
    bool shown_ = false;  // a frame is on the screen
    int shownWidth_ = 0, shownHeight_ = 0;
    bool inFrame_ = false;
    // The frame being made, and the one last drawn (on the screen).
    Color frameClear_, shownClear_;
    std::vector<DrawQuad> frameQuads_, shownQuads_;
    bool texturesChanged_ = false;  // a texture was replaced: the same quads may look different
    bool presentNeeded_ = false;
    int drawnFrames_ = 0;  // the window lost its picture and shows the last frame again
    int width_ = 0, height_ = 0;
    uint64_t lastPresent_ = 0;
    SdlFontCache fonts_;
    std::unique_ptr<SdlAudioDevice> audio_;
    bool paused_ = false;
    bool quitSent_ = false;
    bool quitRequested_ = false;
    std::optional<int64_t> activeFinger_;  // one finger is the pointer; others are ignored
    ScreenRect windowed_;                  // the window's place while not full screen
    std::unordered_map<int32_t, _SDL_GameController*> controllers_;
    int stickX_ = 0, stickY_ = 0;  // the left stick's direction: -1, 0 or 1 on each axis
};

}  // namespace engine
