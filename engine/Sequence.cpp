/*
 * Drives coroutines frame by frame. Begin runs the body to its first wait; each wait stores its
 * kind and starting frame in the promise, and Tick resumes the body once that wait is over.
 * Awaited sequences form a chain through promise.child, in which only the innermost one is timed.
 */
#include "engine/Sequence.h"

#include "engine/Time.h"

namespace engine {

namespace {
// A timed wait ends when what is left of it is below this, so that sums of float frame times
// (0.1 added fifteen times) end a 1.5 s wait on the fifteenth frame.
constexpr double WAIT_EPSILON = 1e-5;
}  // namespace

std::suspend_always Sequence::promise_type::await_transform(NextFrame) {
    wait = Wait::Frame;
    waitFrame = Time::frameCount;
    return {};
}

std::suspend_always Sequence::promise_type::await_transform(Seconds s) {
    wait = Wait::Time;
    waitFrame = Time::frameCount;
    remaining = s.seconds;
    return {};
}

// Runs the child up to its first wait at once. Returning false lets the parent go on without
// suspending, when the child is empty or has already finished; otherwise TickHandle finds it
// through the parent's promise.
bool Sequence::promise_type::ChildAwaiter::await_suspend(Handle parent) {
    if (!child.handle_)
        return false;
    child.handle_.resume();
    if (child.handle_.done())
        return false;
    parent.promise().child = child.handle_;
    return true;
}

void Sequence::promise_type::ChildAwaiter::await_resume() const {
    if (child.handle_ && child.handle_.promise().error) {
        std::rethrow_exception(child.handle_.promise().error);
    }
}

Sequence& Sequence::operator=(Sequence&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_)
        handle_.destroy();
}

void Sequence::Rethrow(Handle handle) {
    if (handle.done() && handle.promise().error) {
        // Taken out of the promise, so the caller gets an error only once.
        std::exception_ptr error = std::exchange(handle.promise().error, nullptr);
        std::rethrow_exception(error);
    }
}

void Sequence::Begin() {
    if (!handle_ || handle_.done())
        return;
    handle_.resume();
    Rethrow(handle_);
}

bool Sequence::TickHandle(Handle handle) {
    auto& promise = handle.promise();
    if (promise.child) {
        if (!TickHandle(promise.child))
            return false;
        // Cleared before the resume, which may destroy the child or set a new one.
        promise.child = {};
        handle.resume();
        return handle.done();
    }
    bool due = false;
    // A wait does not end in the frame it began, so even Seconds{0} lasts until a later frame.
    if (Time::frameCount > promise.waitFrame) {
        if (promise.wait == promise_type::Wait::Frame) {
            due = true;
        } else if (promise.wait == promise_type::Wait::Time) {
            promise.remaining -= Time::deltaTime;
            due = promise.remaining <= WAIT_EPSILON;
        }
    }
    if (due) {
        // Reset first, because the resumed body records its next wait here.
        promise.wait = promise_type::Wait::None;
        handle.resume();
    }
    return handle.done();
}

bool Sequence::Tick() {
    if (!handle_ || handle_.done())
        return true;
    bool done = TickHandle(handle_);
    Rethrow(handle_);
    return done;
}

}  // namespace engine
