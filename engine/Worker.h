#pragma once

#include <future>
#include <system_error>
#include <utility>

namespace engine {

#if !defined(__EMSCRIPTEN__) || defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HAS_WORKER_THREADS = true;
#else
inline constexpr bool HAS_WORKER_THREADS = false;
#endif

// Runs `work` on a thread of its own when the platform has threads, else at once, here: a
// browser build without threads would create a thread that never starts, and whoever waits for
// it would wait for ever.
template <class Work>
auto OnWorker(Work work) -> std::future<decltype(work())> {
    using Result = decltype(work());
    if constexpr (HAS_WORKER_THREADS) {
        try {
            return std::async(std::launch::async, work);
        } catch (const std::system_error&) {
            // No thread to be had: made here instead.
        }
    }
    std::promise<Result> made;
    made.set_value(work());
    return made.get_future();
}

}  // namespace engine
