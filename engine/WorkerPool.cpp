/*
 * Shares the indices of a job between the calling thread and helper threads started on first need.
 * Run wraps the parts in a Job, Share publishes it under the mutex with a new generation number,
 * and that number wakes the helpers in Serve. Caller and helpers then draw indices from one atomic
 * counter in Take. Start changes threads_ and helpers_ without the lock, so Run must be called by
 * one thread at a time.
 */
#include "engine/WorkerPool.h"

#include <algorithm>
#include <system_error>

#include "engine/Worker.h"

namespace engine {

WorkerPool::WorkerPool(int helpers) : helpers_(HAS_WORKER_THREADS ? std::max(helpers, 0) : 0) {}

WorkerPool::~WorkerPool() {
    {
        // Set under the lock, so that a helper between its check and its wait cannot miss the
        // wake-up and leave join hanging.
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
    // An unknown core count is reported as 0, which gives -1 and clamps to no helpers; 8 cores
    // give 3.
    return std::clamp(cores - 1, 0, 3);
}

bool WorkerPool::Start() {
    if constexpr (HAS_WORKER_THREADS) {
        try {
            while (static_cast<int>(threads_.size()) < helpers_) {
                // Number 0 is the caller's, so helpers count from 1.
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
    auto job = std::make_shared<Job>();
    job->part = &part;
    job->count = count;
    if (count == 1 || helpers_ == 0 || !Start()) {
        Take(*job, 0);
    } else {
        Share(job);
    }
    if (job->failure) {
        std::rethrow_exception(job->failure);
    }
}

void WorkerPool::Share(const std::shared_ptr<Job>& job) {
    {
        const std::lock_guard lock(mutex_);
        job_ = job;
        ++generation_;
    }
    wake_.notify_all();
    Take(*job, 0);
    std::unique_lock lock(mutex_);
    // Having no index left to take is not enough: a helper may still be inside a part, and
    // job->part points at the caller's function.
    done_.wait(lock, [&] { return job->done.load() == job->count; });
    job_.reset();
}

void WorkerPool::Serve(int worker) {
    uint64_t served = 0;
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || generation_ != served; });
            if (stopping_) {
                return;
            }
            // Jumps to the newest generation, so a helper that slept through several jobs skips
            // them; job_ is null once Share has finished.
            served = generation_;
            job = job_;
        }
        if (job != nullptr) {
            Take(*job, worker);
        }
    }
}

void WorkerPool::Take(Job& job, int worker) {
    for (int i = job.next.fetch_add(1); i < job.count; i = job.next.fetch_add(1)) {
        try {
            (*job.part)(worker, i);
        } catch (...) {
            const std::lock_guard lock(mutex_);
            if (!job.failure) {
                job.failure = std::current_exception();
            }
        }
        if (job.done.fetch_add(1) + 1 == job.count) {
            // Under the lock, so that the caller cannot miss it between its check and its wait.
            const std::lock_guard lock(mutex_);
            done_.notify_all();
        }
    }
}

}  // namespace engine
