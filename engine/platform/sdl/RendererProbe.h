#pragma once

// What SDL's renderer would be on this display, asked in a child process. A GL driver that
// draws on the CPU leaves its threads and tens of megabytes behind in the process that tried it,
// even once its renderer is gone; a child takes them with it when it ends. A driver that
// crashes takes only the child.

#include <functional>
#include <optional>
#include <string>

namespace engine {

struct RendererFound {
    std::string sdlName;       // SDL's name for its accelerated renderer; empty when there is none
    std::string glRenderer;    // the GL driver's own name (GL_RENDERER), when it runs on GL
    bool noGpuDevice = false;  // the system shows no GPU at all: nothing was tried
};

class RendererProbe {
  public:
    // Starts the child; before this process starts SDL's video, whose display connection the
    // child must not share. Where there is no child to be had, the probe knows nothing. On a
    // system without a GPU device GL can only draw on the CPU: that is known at once.
    static RendererProbe Start();
    // What the child answers: "sdlName\nglRenderer\n", or nothing when it found no renderer.
    using Ask = std::function<std::string()>;
    // The child alone, whatever the devices. `ask` runs in the child: SDL's own answer
    // (AskSdl) unless a test gives another.
    static RendererProbe StartChild(const Ask& ask = AskSdl);
    // Starts SDL's video and tries its accelerated renderer on a hidden window; in the child.
    static std::string AskSdl();
    // A probe that knows nothing, where none is wanted.
    static RendererProbe Nothing() { return {}; }
    RendererProbe(RendererProbe&& other) noexcept;
    RendererProbe& operator=(RendererProbe&&) = delete;
    RendererProbe(const RendererProbe&) = delete;
    ~RendererProbe();

    // Whether a child is still to answer; otherwise Wait returns at once.
    bool Asking() const { return answer_ >= 0; }

    // The child's answer, waiting for it; nothing when there was no child or it said nothing
    // in time. A child that ended without an answer found no renderer that works.
    std::optional<RendererFound> Wait();

  private:
    RendererProbe() = default;

    std::optional<RendererFound> known_;  // found without a child
    int child_ = -1;
    int answer_ = -1;  // the read end of the child's pipe
};

// The GL driver's own name (GL_RENDERER), when SDL's renderer `sdlName` runs on GL and its
// context is current; empty otherwise.
std::string GlRendererName(const std::string& sdlName);

}  // namespace engine
