#pragma once

// Timed sequences: coroutines that the engine resumes at frame boundaries.
//
//   Sequence Blink() {
//       co_await Seconds{0.5f};   // scaled game time
//       co_await NextFrame{};
//       co_await Shrink();        // runs another sequence to its end
//   }
//   StartSequence(Blink());      // runs to the first wait at once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

struct NextFrame {};

struct Seconds {
    float seconds = 0;
};

class Sequence {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        enum class Wait { None, Frame, Time };
        Wait wait = Wait::None;
        int64_t waitFrame = 0;  // the frame in which the wait began; resumes only after it
        double remaining = 0;   // seconds left of a timed wait
        Handle child;           // the sequence being awaited, owned by the awaiting expression
        std::exception_ptr error;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(Seconds wait);
        struct ChildAwaiter {
            Sequence& child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(Handle parent);
            void await_resume() const;
        };
        ChildAwaiter await_transform(Sequence&& awaited) { return ChildAwaiter{awaited}; }
        ChildAwaiter await_transform(Sequence& awaited) { return ChildAwaiter{awaited}; }
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    bool Valid() const { return static_cast<bool>(handle_); }
    bool Done() const { return !handle_ || handle_.done(); }

    // Runs the first step (up to the first wait). Rethrows what the sequence threw.
    void Begin();
    // Resumes the sequence if its wait is over. Returns true once it has ended.
    bool Tick();

  private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    static bool TickHandle(Handle handle);
    static void Rethrow(Handle handle);

    Handle handle_;
};

}  // namespace engine
