#include "engine/platform/sdl/RendererProbe.h"

#include <SDL.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>
#include <utility>

namespace engine {
namespace {

// Far longer than a GL driver takes to start, even on a loaded machine; a child still silent
// then is given up on, and the renderer is tried here instead.
constexpr int ANSWER_TIMEOUT_MS = 20000;

// In the child: writes what `ask` finds to `out`.
[[noreturn]] void Answer(int out, const RendererProbe::Ask& ask) {
    // The drivers' own complaints are not the game's to show.
    const int quiet = open("/dev/null", O_WRONLY);
    if (quiet >= 0) {
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
    }
    const std::string answer = ask();
    const char* next = answer.data();
    size_t left = answer.size();
    while (left > 0) {
        const ssize_t written = write(out, next, left);
        if (written <= 0) {
            break;
        }
        next += written;
        left -= static_cast<size_t>(written);
    }
    // Without the exit handlers: they belong to the parent (its save, its sanitizers).
    _exit(0);
}

// Whether the system shows a device that GL drivers draw on the GPU through: the kernel's
// render nodes, the proprietary driver's, Windows' under its Linux subsystem. Elsewhere than on
// Linux nobody knows the names, so there may be one.
bool MayHaveAGpu() {
#if defined(__linux__)
    std::error_code error;
    for (const char* device : {"/dev/dri", "/dev/nvidia0", "/dev/dxg"}) {
        if (std::filesystem::exists(device, error)) {
            return true;
        }
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

std::string GlRendererName(const std::string& sdlName) {
    if (sdlName.rfind("opengl", 0) != 0) {
        return "";
    }
    constexpr unsigned GL_RENDERER_NAME = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GL_RENDERER_NAME) : nullptr;
    return name != nullptr ? reinterpret_cast<const char*>(name) : "";
}

std::string RendererProbe::AskSdl() {
    std::string answer = "\n\n";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_HIDDEN);
        SDL_Renderer* renderer =
            window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        SDL_RendererInfo info;
        if (renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0) {
            answer = std::string(info.name) + "\n" + GlRendererName(info.name) + "\n";
        }
    }
    return answer;
}

RendererProbe RendererProbe::Start() {
    if (!MayHaveAGpu()) {
        RendererProbe probe;
        probe.known_ = RendererFound{"", "", true};
        return probe;
    }
    return StartChild();
}

RendererProbe RendererProbe::StartChild(const Ask& ask) {
    RendererProbe probe;
    // A child of a process whose video is running would share its display connection.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        return probe;
    }
    int ends[2];
    if (pipe(ends) != 0) {
        return probe;
    }
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        Answer(ends[1], ask);
    }
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        return probe;
    }
    probe.child_ = child;
    probe.answer_ = ends[0];
    return probe;
}

RendererProbe::RendererProbe(RendererProbe&& other) noexcept
    : known_(std::move(other.known_)),
      child_(std::exchange(other.child_, -1)),
      answer_(std::exchange(other.answer_, -1)) {}

RendererProbe::~RendererProbe() {
    if (answer_ >= 0) {
        close(answer_);
    }
    if (child_ > 0) {
        kill(child_, SIGKILL);
        waitpid(child_, nullptr, 0);
    }
}

std::optional<RendererFound> RendererProbe::Wait() {
    if (known_) {
        return known_;
    }
    if (child_ <= 0) {
        return std::nullopt;
    }
    std::string answer;
    bool ended = false;
    pollfd waiting{answer_, POLLIN, 0};
    while (poll(&waiting, 1, ANSWER_TIMEOUT_MS) > 0) {
        char chunk[256];
        const ssize_t got = read(answer_, chunk, sizeof chunk);
        if (got <= 0) {
            ended = got == 0;
            break;
        }
        answer.append(chunk, static_cast<size_t>(got));
    }
    close(answer_);
    answer_ = -1;
    kill(child_, SIGKILL);  // gone already unless it hangs
    waitpid(child_, nullptr, 0);
    child_ = -1;
    if (!ended) {
        return std::nullopt;
    }
    RendererFound found;
    const size_t first = answer.find('\n');
    const size_t second = first == std::string::npos ? first : answer.find('\n', first + 1);
    if (second != std::string::npos) {
        found.sdlName = answer.substr(0, first);
        found.glRenderer = answer.substr(first + 1, second - first - 1);
    }
    return found;
}

}  // namespace engine
