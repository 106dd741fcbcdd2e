// The pool behind a large frame's bands: every part runs once, on a worker number of its own
// range, with any number of helpers, job after job (a helper that wakes late must not run a
// part of a job that is over), and a part that throws reaches the caller.

#include "engine/WorkerPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

class WorkerPoolTest : public testing::TestWithParam<int> {};

TEST_P(WorkerPoolTest, EveryPartRunsOnceJobAfterJob) {
    WorkerPool pool(GetParam());
    ASSERT_GE(pool.Workers(), 1);
    for (const int count : {0, 1, 2, 3, 7, 64, 5, 1000}) {
        for (int round = 0; round < 50; ++round) {
            std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
            std::atomic<bool> workerInRange{true};
            pool.Run(count, [&](int worker, int index) {
                if (worker < 0 || worker >= pool.Workers())
                    workerInRange = false;
                ++runs[static_cast<size_t>(index)];
            });
            ASSERT_TRUE(workerInRange) << count << " parts";
            for (int i = 0; i < count; ++i)
                ASSERT_EQ(runs[static_cast<size_t>(i)].load(), 1)
                    << "part " << i << " of " << count << ", round " << round;
        }
    }
}

TEST_P(WorkerPoolTest, APartThatThrowsReachesTheCallerOnceTheOthersRan) {
    WorkerPool pool(GetParam());
    std::atomic<int> ran{0};
    EXPECT_THROW(pool.Run(40,
                          [&](int, int index) {
                              ++ran;
                              if (index == 17)
                                  throw std::runtime_error("part 17");
                          }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), 40);
    // The pool goes on working after it.
    ran = 0;
    pool.Run(40, [&](int, int) { ++ran; });
    EXPECT_EQ(ran.load(), 40);
}

INSTANTIATE_TEST_SUITE_P(Helpers, WorkerPoolTest, testing::Values(0, 1, 3));

}  // namespace
}  // namespace engine
