#pragma once

// A few threads kept for work cut into parts (a large frame's bands of rows). The caller takes
// parts too and returns when all are done; between jobs the threads sleep, burning nothing.
// Where there are no threads (the browser build), or none could be started, the caller does
// every part itself, in order.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class WorkerPool {
  public:
    // Up to `helpers` threads beside the caller, started when a job first needs them.
    explicit WorkerPool(int helpers);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The helpers a machine's cores are worth: one core is the caller's, and past four in all
    // the memory, not the cores, sets the pace.
    static int HelpersForThisMachine();

    // How many parts may run at once, the caller's included: the worker number each part gets
    // is below it, for scratch of its own.
    int Workers() const { return helpers_ + 1; }
    // Runs part(worker, index) for every index in [0, count), each exactly once, the caller
    // among the workers; returns when all have run, without waiting for a helper that took
    // none. A part that throws has the first such exception thrown here, once the others are
    // done.
    void Run(int count, const std::function<void(int worker, int index)>& part);

  private:
    // One Run's parts. A helper that wakes late may still hold it after Run has returned: by then
    // every index is taken, and it runs none.
    struct Job {
        const std::function<void(int, int)>* part;
        int count;
        std::atomic<int> next{0}, done{0};
        std::exception_ptr failure;  // under the pool's lock
    };
    // False when no thread could be started: the caller then works alone.
    bool Start();
    // Wakes the helpers for the job, takes parts too, and waits until all are done.
    void Share(const std::shared_ptr<Job>& job);
    void Serve(int worker);
    // Runs the job's parts until none is left.
    void Take(Job& job, int worker);

    int helpers_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::shared_ptr<Job> job_;  // the latest, set before the generation changes
    uint64_t generation_ = 0;
    bool stopping_ = false;
};

}  // namespace engine
