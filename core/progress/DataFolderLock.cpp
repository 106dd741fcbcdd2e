/*
 * Claims a folder by holding a lock on a file in it for as long as the object lives. The
 * constructor reports failure through the outcome and reason instead of throwing on a failed
 * system call.
 */
#include "progress/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace hexaflip {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    // The error goes unused: if the folder is missing, the open below fails and gives the reason.
    std::filesystem::create_directories(folder, error);
    const std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    // No link is followed: the lock file never opens a file elsewhere.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd_ < 0) {
        reason_ = path + ": " + std::strerror(errno);
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        outcome_ = Outcome::Acquired;
        return;
    }
    // Saved first, because close may change errno.
    const int lockError = errno;
    ::close(fd_);
    fd_ = -1;
    if (lockError == EWOULDBLOCK) {
        outcome_ = Outcome::HeldByAnother;
    } else {
        reason_ = path + ": " + std::strerror(lockError);
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) {
        ::close(fd_);  // drops the lock
    }
}

}  // namespace hexaflip
