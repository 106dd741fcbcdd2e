/*
 * Checks who gets the lock on a data folder, with rivals in the same process and in another one. A
 * DataFolderLock tries for the folder when it is constructed and reports an Outcome; its lifetime
 * is the time the folder is held. The remaining tests cover paths where the lock file cannot be
 * opened as wanted.
 */
#include "progress/DataFolderLock.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace hexaflip {
namespace {

namespace fs = std::filesystem;
using Outcome = DataFolderLock::Outcome;

class DataFolderLockTest : public testing::Test {
  protected:
    ~DataFolderLockTest() override { fs::remove_all(root); }
    // Members are initialised in declaration order, so root must stay above folder, which is built
    // from it. The data folder is only named here, which leaves its creation to the lock.
    fs::path root = [] {
        char pattern[] = "/tmp/hexaflip-lock-XXXXXX";
        return fs::path(mkdtemp(pattern));
    }();
    fs::path folder = root / "data";
};

TEST_F(DataFolderLockTest, OneOwnerAtATimeAndTheFolderIsFreeAgainAfterIt) {
    std::optional<DataFolderLock> first(std::in_place, folder.string());
    EXPECT_EQ(first->outcome(), Outcome::Acquired);
    EXPECT_TRUE(fs::exists(folder / DataFolderLock::FILE_NAME));
    // The rival is in the same process, where a plain fcntl record lock would be granted a second
    // time.
    EXPECT_EQ(DataFolderLock(folder.string()).outcome(), Outcome::HeldByAnother);
    first.reset();
    EXPECT_EQ(DataFolderLock(folder.string()).outcome(), Outcome::Acquired);
}

TEST_F(DataFolderLockTest, AnotherProcessHoldingTheFolderIsSeenAndAKilledOneFreesIt) {
    // The child reports through the pipe once it has tried for the lock. Without that wait the
    // parent could ask first and take the folder itself.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        DataFolderLock lock(folder.string());
        const char answer = lock.outcome() == Outcome::Acquired ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        // The child must not return into the test runner, or it would go on running tests as a
        // second copy.
        pause();  // holds the lock until killed
        _exit(0);
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_EQ(DataFolderLock(folder.string()).outcome(), Outcome::HeldByAnother);
    kill(child, SIGKILL);
    // The signal takes effect at some later moment, so the parent waits for the child's end before
    // it expects the folder to be free.
    waitpid(child, nullptr, 0);
    EXPECT_EQ(DataFolderLock(folder.string()).outcome(), Outcome::Acquired);
    close(ready[0]);
    close(ready[1]);
}

TEST_F(DataFolderLockTest, AFolderThatCannotHoldTheLockFileSaysWhy) {
    std::ofstream(root / "file") << "not a folder";
    const DataFolderLock lock((root / "file" / "data").string());
    EXPECT_EQ(lock.outcome(), Outcome::Unavailable);
    EXPECT_NE(lock.reason().find(DataFolderLock::FILE_NAME), std::string::npos) << lock.reason();
}

TEST_F(DataFolderLockTest, ALinkAtTheLockFileIsNotFollowed) {
    fs::create_directories(folder);
    const fs::path victim = root / "victim";
    std::ofstream(victim) << "kept";
    fs::create_symlink(victim, folder / DataFolderLock::FILE_NAME);
    EXPECT_EQ(DataFolderLock(folder.string()).outcome(), Outcome::Unavailable);
    // The four bytes of "kept" show that the link's target was neither emptied nor written to.
    EXPECT_EQ(fs::file_size(victim), 4u);
}

}  // namespace
}  // namespace hexaflip
