#pragma once

// Silences the process's standard error while SDL probes its drivers: the libraries it tries
// (the sound server clients, ALSA, Wayland) write lines of their own for every device they do
// not find. What failed is still known from SDL_GetError.

#include <fcntl.h>
#include <unistd.h>

namespace engine {

class QuietStandardError {
  public:
    QuietStandardError() {
        saved_ = ::dup(STDERR_FILENO);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0)
            ::dup2(null, STDERR_FILENO);
        if (null >= 0)
            ::close(null);
    }
    ~QuietStandardError() {
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace engine
