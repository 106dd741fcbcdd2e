#include "engine/platform/sdl/SdlBackend.h"
#include "engine/platform/sdl/DeferredWindowDrawing.h"
#include "engine/platform/sdl/FirstPictureReport.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/platform/sdl/QuietStandardError.h"
#include "engine/platform/sdl/RendererProbe.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

[[maybe_unused]] constexpr double FRAME_SECONDS = 1.0 / 60;  // unused in a browser

// Copies any surface into a straight-alpha RGBA image.
Image ToImage(SDL_Surface* source) {
    Image image;
    // A failed load or render arrives here as null and leaves as an empty image, which
    // CreateTexture turns down with id 0.
    if (source == nullptr) {
        return image;
    }
    // Pictures that are RGBA already (PNGs with alpha) are copied as they are.
    const bool converted = source->format->format != SDL_PIXELFORMAT_RGBA32;
    SDL_Surface* rgba =
        converted ? SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0) : source;
    if (rgba == nullptr) {
        return image;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows are copied one by one because a surface's pitch may be larger than its width times 4,
    // while the image has no padding.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            &image.rgba[static_cast<size_t>(y) * rgba->w * 4],
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    // Only the converted copy belongs to this function; the source is left for the caller to free.
    if (converted) {
        SDL_FreeSurface(rgba);
    }
    return image;
}

// The usable area of every screen, in SDL's order of screens.
std::vector<ScreenRect> UsableDisplays() {
    std::vector<ScreenRect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(i, &usable) != 0 && SDL_GetDisplayBounds(i, &usable) != 0) {
            usable = {0, 0, 0, 0};
        }
        displays.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return displays;
}

WindowPlacement PlaceNewWindow(const WindowOptions& options) {
    const std::vector<ScreenRect> displays = UsableDisplays();
    WindowPlacement placement = PlaceWindow(options.remembered, displays);
    if (options.width > 0 && options.height > 0) {
        // SDL's position code is unsigned; the window's position is a signed int.
        const int centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(placement.display));
        placement.window = {centred, centred, options.width, options.height};
    }
    placement.fullscreen = placement.fullscreen || options.fullscreen;
    return placement;
}

// `prefix` is lower case; the text's letters are lowered to meet it.
bool StartsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char lower, char c) {
               return std::tolower(static_cast<unsigned char>(c)) == lower;
           });
}

// The drawing `options` ask for. Where auto's waits for the probe's child, it is chosen with
// the first frame: the child runs beside the start-up until then. Otherwise at once, so that the
// window's surface is made while the start-up goes on (the first present is slower without).
std::unique_ptr<WindowDrawing> ChooseDrawing(SDL_Window* window, const WindowOptions& options,
                                             RendererProbe probe, std::string& chosen) {
    const auto tell = [&chosen, told = options.drawingChosen](const std::string& line) {
        chosen = line;
        if (told) {
            told(line);
        }
    };
    if (options.renderer != RendererChoice::Auto || !probe.Asking()) {
        std::string line;
        auto drawing = StartWindowDrawing(window, options.renderer, probe, line);
        tell(line);
        return drawing;
    }
    const auto size = [window](int& width, int& height) {
        SDL_GetWindowSizeInPixels(window, &width, &height);
        return width > 0 && height > 0;
    };
    // Shared: the choice is a copyable function, and the probe's child ends with the last copy.
    auto waiting = std::make_shared<RendererProbe>(std::move(probe));
    return std::make_unique<DeferredWindowDrawing>(size, [window, waiting, tell] {
        std::string line;
        auto drawing = StartWindowDrawing(window, RendererChoice::Auto, *waiting, line);
        tell(line);
        return drawing;
    });
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::OpenWindow(const WindowOptions& options) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    // SDL's own SIGINT and SIGTERM handlers stay on: they turn the signals into SDL_QUIT, which
    // reaches the game as an orderly Quit (and so a save).
    // Before the video driver starts: X11 and Wayland read the window's class then.
    if (!options.windowClass.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
    }
    // Asked before the video starts here, so the child has a display connection of its own.
    RendererProbe probe = options.renderer == RendererChoice::Auto && options.startProbe
                              ? options.startProbe()
                              : RendererProbe::Nothing();
    int started = 0;
    {
        QuietStandardError quiet;
        started = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (started != 0) {
        throw SdlError(std::string("cannot open a window (no display?): ") + SDL_GetError());
    }
    backend->subsystems_ = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // Without a display SDL falls back to drivers that show nothing: the game would run unseen
    // until killed. They are used only when asked for by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") &&
        (requested == nullptr || driver != requested)) {
        throw NoDisplayError(
            "no display to open a window on (is DISPLAY set?); --headless plays "
            "without one");
    }
    // Real mice must not turn into fingers; fingers' synthetic mice are dropped in PollEvents.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const WindowPlacement placement = PlaceNewWindow(options);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (placement.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    const ScreenRect& r = placement.window;
    backend->window_ = SDL_CreateWindow(options.title.c_str(), r.x, r.y, r.width, r.height, flags);
    if (backend->window_ == nullptr) {
        throw SdlError(std::string("cannot open a window: ") + SDL_GetError());
    }
    backend->windowed_ = r;
    if (!placement.fullscreen) {
        backend->placeUnderFrame_ = r;
        backend->placeAskedAt_ = SDL_GetTicks64();
    }
    // A game controller is welcome, not needed: without the subsystem the keys still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        backend->subsystems_ |= SDL_INIT_GAMECONTROLLER;
    }
    backend->AllowScreenSaver(true);
    backend->drawing_ =
        ChooseDrawing(backend->window_, options, std::move(probe), backend->drawingChosen_);
    IMG_Init(IMG_INIT_PNG);
    backend->UpdateDrawableSize();
    backend->lastPresent_ = SDL_GetPerformanceCounter();
    backend->audio_ = std::make_unique<SdlAudioDevice>(true);
    return backend;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, bool withAudio) {
    std::unique_ptr<SdlBackend> backend(new SdlBackend());
    // Events only: the signal handlers and the event queue, no video device.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        throw SdlError(std::string("cannot start SDL: ") + SDL_GetError());
    }
    backend->subsystems_ = SDL_INIT_EVENTS;
    // Our own rasterizer rather than SDL's software renderer: its generic blitters made a busy
    // frame several times slower.
    backend->offscreen_ = std::make_unique<SoftwareRenderer>(width, height);
    // The size is read back from the rasterizer, so that the two agree whatever it made of the
    // requested numbers.
    backend->width_ = backend->offscreen_->Width();
    backend->height_ = backend->offscreen_->Height();
    IMG_Init(IMG_INIT_PNG);
    backend->audio_ = std::make_unique<SdlAudioDevice>(withAudio);
    return backend;
}

SdlBackend::~SdlBackend() {
    drawing_.reset();
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    for (auto& [id, controller] : controllers_) {
        SDL_GameControllerClose(controller);
    }
    audio_.reset();
    if (subsystems_ != 0) {
        SDL_QuitSubSystem(subsystems_);
    }
}

void SdlBackend::UpdateDrawableSize() {
    if (offscreen_) {
        return;  // fixed at creation
    }
    int w = 0, h = 0;
    if (drawing_->DrawableSize(w, h)) {
        width_ = std::max(w, 1);
        height_ = std::max(h, 1);
    }
}

TextureId SdlBackend::CreateTexture(const Image& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        return 0;
    }
    if (offscreen_) {
        return offscreen_->CreateTexture(image);
    }
    return drawing_->CreateTexture(image);
}

void SdlBackend::DestroyTexture(TextureId texture) {
    if (offscreen_) {
        offscreen_->DestroyTexture(texture);
        return;
    }
    drawing_->DestroyTexture(texture);
    texturesChanged_ = true;
}

Image SdlBackend::LoadImage(const std::string& path) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    Image image = ToImage(surface);
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    return image;
}

Image SdlBackend::RenderText(const std::string& utf8, int pixelSize) {
    TTF_Font* font = fonts_.Get(pixelSize);
    if (font == nullptr || utf8.empty()) {
        return {};
    }
    // Text is rendered white so that the quad's tint alone decides its colour.
    const SDL_Color white{255, 255, 255, 255};
    // The wrapped call is needed for line breaks; its wrap length of 0 breaks lines only at the
    // newlines in the text.
    SDL_Surface* surface = utf8.find('\n') == std::string::npos
                               ? TTF_RenderUTF8_Blended(font, utf8.c_str(), white)
                               : TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), white, 0);
    Image image = ToImage(surface);
    if (surface != nullptr) {
        SDL_FreeSurface(surface);
    }
    return image;
}

int SdlBackend::TextWidth(const std::string& utf8, int pixelSize) {
    TTF_Font* font = fonts_.Get(pixelSize);
    if (font == nullptr || utf8.empty()) {
        return 0;
    }
    // A line's picture is as wide as SDL_ttf measures it; lines are drawn to be measured.
    if (utf8.find('\n') != std::string::npos) {
        return RenderText(utf8, pixelSize).width;
    }
    int width = 0, height = 0;
    return TTF_SizeUTF8(font, utf8.c_str(), &width, &height) == 0 ? width : 0;
}

void SdlBackend::BeginFrame(Color clear) {
    if (offscreen_) {
        offscreen_->BeginFrame(clear);
        return;
    }
    // The frame is drawn at its end, and only when it differs from the one on the screen.
    frameClear_ = clear;
    frameQuads_.clear();
    inFrame_ = true;
}

bool SdlBackend::FrameUnchanged() {
    UpdateDrawableSize();
    return shown_ && !texturesChanged_ && shownWidth_ == width_ && shownHeight_ == height_ &&
           frameClear_ == shownClear_ && frameQuads_ == shownQuads_;
}

void SdlBackend::Draw(const DrawQuad& quad) {
    if (offscreen_) {
        offscreen_->Draw(InLayer(quad));
        return;
    }
    if (inFrame_) {
        frameQuads_.push_back(InLayer(quad));
    }
}

void SdlBackend::EndFrame() {
    if (offscreen_) {
        offscreen_->EndFrame();
        return;
    }
    if (!inFrame_) {
        return;
    }
    inFrame_ = false;
    // When nothing on the screen moves, the picture is neither drawn nor presented again: an
    // idle game would otherwise redraw the whole window 60 times a second. The frame still
    // keeps its pace, so the game's clock runs as before.
    if (FrameUnchanged()) {
        const bool onScreen = !presentNeeded_ || drawing_->ShowAgain();
        presentNeeded_ = false;
        if (onScreen) {
            PaceFrame();
            return;
        }
        // The picture went with the window's surface: drawn anew.
    }
    drawing_->Show(frameClear_, frameQuads_);
    if (!shown_) {
        ReportFirstPicture();
    }
    presentNeeded_ = false;
    texturesChanged_ = false;
    ++drawnFrames_;
    shown_ = true;
    shownWidth_ = width_;
    shownHeight_ = height_;
    shownClear_ = frameClear_;
    shownQuads_.swap(frameQuads_);
    PaceFrame();
}

void SdlBackend::PaceFrame() {
    // A browser calls each frame at the display's pace itself; a wait there would only block it.
#ifndef __EMSCRIPTEN__
    // Vsync alone is not enough: some drivers (and virtual displays) ignore it.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const uint64_t target = lastPresent_ + static_cast<uint64_t>(FRAME_SECONDS * frequency);
    uint64_t now = SDL_GetPerformanceCounter();
    if (now < target) {
        const double waitMs = (target - now) * 1000.0 / frequency;
        if (waitMs >= 1) {
            SDL_Delay(static_cast<Uint32>(waitMs));
        }
        now = SDL_GetPerformanceCounter();
    }
    // After a long frame start afresh rather than rushing to catch up.
    lastPresent_ = now > target + static_cast<uint64_t>(FRAME_SECONDS * frequency) ? now : target;
#endif
}

bool SdlBackend::SaveFrame(const std::string& path) {
    const std::optional<Image> frame = FrameImage();
    return frame && SavePng(*frame, path);
}

std::optional<Image> SdlBackend::FrameImage() {
    return offscreen_ ? offscreen_->FinishedFrame() : drawing_->LastFrame();
}

void SdlBackend::Emit(std::vector<InputEvent>& events, InputEventType type, float x, float y,
                      int key) {
    InputEvent event{type};
    event.x = x;
    event.y = y;
    event.key = key;
    events.push_back(event);
}

// Mouse events count in window points. In a window 540 points wide with 1080 pixels, x = 100
// becomes 200. Without a window, or with a size of 0, the position is passed on unscaled.
void SdlBackend::ToPixels(int windowX, int windowY, float& x, float& y) const {
    int pointsWide = 0, pointsHigh = 0;
    if (window_ != nullptr) {
        SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    }
    x = pointsWide > 0 ? windowX * static_cast<float>(width_) / pointsWide : windowX;
    y = pointsHigh > 0 ? windowY * static_cast<float>(height_) / pointsHigh : windowY;
}

void SdlBackend::PollEvents(std::vector<InputEvent>& events) {
    if (placeUnderFrame_) {
        SDL_PumpEvents();  // the frame's size comes as a property change
        KeepPlaceUnderFrame();
    }
    if (quitRequested_ && !quitSent_) {
        quitSent_ = true;
        Emit(events, InputEventType::Quit);
    }
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                if (!quitSent_) {
                    quitSent_ = true;
                    Emit(events, InputEventType::Quit);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                if (!paused_) {
                    paused_ = true;
                    Emit(events, InputEventType::Pause);
                }
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                if (paused_) {
                    paused_ = false;
                    Emit(events, InputEventType::Resume);
                }
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        if (!quitSent_) {
                            quitSent_ = true;
                            Emit(events, InputEventType::Quit);
                        }
                        break;
                    case SDL_WINDOWEVENT_MINIMIZED:  // losing focus alone is no pause
                    case SDL_WINDOWEVENT_HIDDEN:     // a browser's tab in the background
                        if (!paused_) {
                            paused_ = true;
                            Emit(events, InputEventType::Pause);
                        }
                        break;
                    case SDL_WINDOWEVENT_RESTORED:  // also sent after "maximised", hence the flag
                        if (paused_) {
                            paused_ = false;
                            Emit(events, InputEventType::Resume);
                        }
                        break;
                    case SDL_WINDOWEVENT_MOVED:
                        RememberWindowedPlace();
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        RememberWindowedPlace();
                        UpdateDrawableSize();
                        Emit(events, InputEventType::Resized);
                        break;
                    case SDL_WINDOWEVENT_SHOWN:
                        if (paused_) {
                            paused_ = false;
                            Emit(events, InputEventType::Resume);
                        }
                        presentNeeded_ = true;
                        break;
                    case SDL_WINDOWEVENT_EXPOSED:  // what was on the screen may be gone
                        presentNeeded_ = true;
                        break;
                    default:
                        break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    float x = 0, y = 0;
                    ToPixels(e.button.x, e.button.y, x, y);
                    Emit(events,
                         e.type == SDL_MOUSEBUTTONDOWN ? InputEventType::PointerDown
                                                       : InputEventType::PointerUp,
                         x, y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    float x = 0, y = 0;
                    ToPixels(e.motion.x, e.motion.y, x, y);
                    Emit(events, InputEventType::PointerMove, x, y);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                    break;
                }
                const float x = e.tfinger.x * width_;
                const float y = e.tfinger.y * height_;
                if (e.type == SDL_FINGERDOWN && !activeFinger_) {
                    activeFinger_ = e.tfinger.fingerId;
                    Emit(events, InputEventType::PointerDown, x, y);
                } else if (activeFinger_ && *activeFinger_ == e.tfinger.fingerId) {
                    if (e.type == SDL_FINGERUP) {
                        activeFinger_.reset();
                        Emit(events, InputEventType::PointerUp, x, y);
                    } else if (e.type == SDL_FINGERMOTION) {
                        Emit(events, InputEventType::PointerMove, x, y);
                    }
                }
                break;
            }
            case SDL_TEXTINPUT: {
                InputEvent event{InputEventType::Text};
                event.text = e.text.text;
                events.push_back(event);
                break;
            }
            case SDL_KEYDOWN:
                // On the press, repeats included, so that it keeps its place among the typed
                // characters (which also arrive on the press).
                if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    InputEvent event{InputEventType::Text};
                    event.text = std::string(1, TYPED_BACKSPACE);
                    events.push_back(event);
                }
                break;
            case SDL_KEYUP:
                KeyReleased(e, events);
                break;
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
            case SDL_CONTROLLERBUTTONUP:
            case SDL_CONTROLLERAXISMOTION:
                ControllerEvent(e, events);
                break;
            default:
                break;
        }
    }
}

void SdlBackend::KeyReleased(const SDL_Event& e, std::vector<InputEvent>& events) {
    const SDL_Keycode key = e.key.keysym.sym;
    const bool shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
    const bool control = (e.key.keysym.mod & KMOD_CTRL) != 0;
    // The desktop's way to quit, with the save of closing the window.
    if (control && key == SDLK_q) {
        if (!quitSent_) {
            quitSent_ = true;
            Emit(events, InputEventType::Quit);
        }
        return;
    }
    static const std::unordered_map<SDL_Keycode, int> named = {
        {SDLK_ESCAPE, KEY_ESCAPE},   {SDLK_AC_BACK, KEY_ESCAPE}, {SDLK_RETURN, KEY_RETURN},
        {SDLK_KP_ENTER, KEY_RETURN}, {SDLK_LEFT, KEY_LEFT},      {SDLK_RIGHT, KEY_RIGHT},
        {SDLK_UP, KEY_UP},           {SDLK_DOWN, KEY_DOWN},      {SDLK_F11, KEY_F11},
        {SDLK_F1, KEY_F1},           {SDLK_TAB, KEY_TAB},
    };
    if (key == SDLK_TAB && shift) {
        Emit(events, InputEventType::KeyUp, 0, 0, KEY_BACKTAB);
    } else if (const auto found = named.find(key); found != named.end()) {
        Emit(events, InputEventType::KeyUp, 0, 0, found->second);
    } else if (key >= 32 && key < 127 && !control) {
        Emit(events, InputEventType::KeyUp, 0, 0, std::tolower(static_cast<unsigned char>(key)));
    }
}

void SdlBackend::ControllerEvent(const SDL_Event& e, std::vector<InputEvent>& events) {
    // Past half way the stick points; back under a quarter it is free again, so one push is
    // one step however it wobbles.
    constexpr int STICK_PUSHED = 16384;
    constexpr int STICK_FREE = 8192;
    switch (e.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(e.cdevice.which)) {
                const SDL_JoystickID id =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                if (!controllers_.emplace(id, controller).second) {
                    SDL_GameControllerClose(controller);  // already open
                }
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = controllers_.find(e.cdevice.which);
                found != controllers_.end()) {
                SDL_GameControllerClose(found->second);
                controllers_.erase(found);
            }
            break;
        case SDL_CONTROLLERBUTTONUP: {
            static const std::unordered_map<int, int> buttons = {
                {SDL_CONTROLLER_BUTTON_DPAD_UP, KEY_UP},
                {SDL_CONTROLLER_BUTTON_DPAD_DOWN, KEY_DOWN},
                {SDL_CONTROLLER_BUTTON_DPAD_LEFT, KEY_LEFT},
                {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, KEY_RIGHT},
                {SDL_CONTROLLER_BUTTON_A, KEY_RETURN},
                {SDL_CONTROLLER_BUTTON_B, KEY_ESCAPE},
                {SDL_CONTROLLER_BUTTON_START, KEY_PAUSE},
            };
            if (const auto found = buttons.find(e.cbutton.button); found != buttons.end()) {
                Emit(events, InputEventType::KeyUp, 0, 0, found->second);
            }
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const bool horizontal = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
            if (!horizontal && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) {
                break;
            }
            int& held = horizontal ? stickX_ : stickY_;
            const int value = e.caxis.value;
            if (held == 0 && std::abs(value) > STICK_PUSHED) {
                held = value > 0 ? 1 : -1;
                const int key =
                    horizontal ? (held > 0 ? KEY_RIGHT : KEY_LEFT) : (held > 0 ? KEY_DOWN : KEY_UP);
                Emit(events, InputEventType::KeyUp, 0, 0, key);
            } else if (std::abs(value) < STICK_FREE) {
                held = 0;
            }
            break;
        }
        default:
            break;
    }
}

void SdlBackend::KeepPlaceUnderFrame() {
    // A window manager that frames the window puts its frame where the window was asked for,
    // so the window itself, and the place kept at the end of the run, would come out lower by
    // the title bar each run. Once the frame is known SDL moves the window itself there. The
    // frame comes a moment after the window shows: it is looked for a while (a display without
    // a window manager gives none).
    constexpr uint64_t FRAME_WAIT_MS = 1000;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(window_, &top, &left, &bottom, &right) != 0 ||
        (top == 0 && left == 0)) {
        if (SDL_GetTicks64() - placeAskedAt_ > FRAME_WAIT_MS) {
            placeUnderFrame_.reset();
        }
        return;
    }
    const ScreenRect wanted = *placeUnderFrame_;
    placeUnderFrame_.reset();
    int x = 0, y = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    if (x != wanted.x || y != wanted.y) {
        SDL_SetWindowPosition(window_, wanted.x, wanted.y);
    }
}

void SdlBackend::RememberWindowedPlace() {
    if (window_ == nullptr ||
        (SDL_GetWindowFlags(window_) &
         (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MINIMIZED)) != 0) {
        return;
    }
    ScreenRect r;
    SDL_GetWindowPosition(window_, &r.x, &r.y);
    SDL_GetWindowSize(window_, &r.width, &r.height);
    if (r.width > 0 && r.height > 0) {
        windowed_ = r;
    }
}

std::optional<WindowPlacement> SdlBackend::Placement() const {
    if (window_ == nullptr) {
        return std::nullopt;
    }
    WindowPlacement placement;
    placement.display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    placement.window = windowed_;
    placement.fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    return placement;
}

void SdlBackend::AllowScreenSaver(bool allowed) {
    if (window_ == nullptr) {
        return;
    }
    if (allowed) {
        SDL_EnableScreenSaver();
    } else {
        SDL_DisableScreenSaver();
    }
}

std::string SdlBackend::UserDataFolder() {
    // No organisation: one folder named after the game (earlier versions doubled it).
    char* folder = SDL_GetPrefPath("", APPLICATION);
    if (folder == nullptr) {
        return "";
    }
    std::string path = folder;
    SDL_free(folder);
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) {
        path.pop_back();  // callers append "/userData"
    }
    return path;
}

bool SdlBackend::ToggleFullscreen() {
    if (window_ == nullptr)
        return false;
    // The desktop fullscreen flag includes the bit of plain fullscreen, so either kind counts as
    // full and is switched back to a window.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    // The drawable size changes with it; the resize event that follows refits the screens.
    return SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

std::vector<std::string> SdlBackend::PreferredLocales() {
    return SystemLocales();
}

std::vector<std::string> SdlBackend::SystemLocales() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    if (list == nullptr) {
        return locales;
    }
    for (const SDL_Locale* locale = list; locale->language != nullptr; ++locale) {
        std::string name = locale->language;
        if (locale->country != nullptr) {
            name += std::string("_") + locale->country;
        }
        locales.push_back(std::move(name));
    }
    SDL_free(list);
    return locales;
}

bool SdlBackend::IsWebAddress(const std::string& url) {
    // Only web addresses: anything else (file:, custom schemes) could run or open local things.
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) {
        return false;
    }
    for (const char c : url) {
        if (std::iscntrl(static_cast<unsigned char>(c)) || c == ' ') {
            return false;
        }
    }
    return true;
}

bool SdlBackend::IsFullscreen() const {
    return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlBackend::OpenUrl(const std::string& url) {
    return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
