#include "engine/WorkerPool.h"

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/Worker.h"

namespace engine {

WorkerPool::WorkerPool(int helpers) : helpers_(HAS_WORKER_THREADS ? std::max(helpers, 0) : 0) {}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

int WorkerPool::HelpersForThisMachine() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 0, 3);
}

bool WorkerPool::Start() {
    if constexpr (HAS_WORKER_THREADS) {
        try {
            while (static_cast<int>(threads_.size()) < helpers_) {
                const int worker = static_cast<int>(threads_.size()) + 1;
                threads_.emplace_back([this, worker] { Serve(worker); });
            }
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the ones started do the work.
            helpers_ = static_cast<int>(threads_.size());
        }
    }
    return helpers_ > 0;
}

void WorkerPool::Run(int count, const std::function<void(int worker, int index)>& part) {
    if (count <= 0) {
        return;
    }
    if (count == 1 || helpers_ == 0 || !Start()) {
        for (int i = 0; i < count; ++i) {
            part(0, i);
        }
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        part_ = &part;
        count_ = count;
        next_.store(0, std::memory_order_relaxed);
        busy_ = helpers_;
        failure_ = nullptr;
        ++generation_;
    }
    wake_.notify_all();
    Take(0);
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return busy_ == 0; });
    part_ = nullptr;
    if (failure_) {
        std::rethrow_exception(std::exchange(failure_, nullptr));
    }
}

void WorkerPool::Serve(int worker) {
    uint64_t served = 0;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != served; });
            if (stopping_) {
                return;
            }
            served = generation_;
        }
        Take(worker);
        const std::lock_guard lock(mutex_);
        if (--busy_ == 0) {
            done_.notify_one();
        }
    }
}

void WorkerPool::Take(int worker) {
    for (int i = next_.fetch_add(1, std::memory_order_relaxed); i < count_;
         i = next_.fetch_add(1, std::memory_order_relaxed)) {
        try {
            (*part_)(worker, i);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!failure_) {
                failure_ = std::current_exception();
            }
        }
    }
}

}  // namespace engine
