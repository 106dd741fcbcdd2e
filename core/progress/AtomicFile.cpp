#include "progress/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace hexaflip {
namespace {

void (*beforeRename)() = nullptr;

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    throw FileWriteError(path + ": cannot " + what + ": " + std::strerror(error));
}

void WriteAll(int fd, std::string_view content, const std::string& path) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail("write", path, errno);
        }
        content.remove_prefix(static_cast<size_t>(written));
    }
}

// Makes the rename itself durable. A folder that cannot be flushed is no reason to fail: the
// file is already whole on disk under one of its two names.
void SyncFolderOf(const std::string& path) {
    auto folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

void SetBeforeRenameHookForTesting(void (*hook)()) {
    beforeRename = hook;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail("create", temporary, errno);
    }
    bool isOpen = true;
    try {
        WriteAll(fd, content, temporary);
        if (::fsync(fd) != 0) {
            Fail("flush", temporary, errno);
        }
        isOpen = false;  // closed even when close reports an error
        if (::close(fd) != 0) {
            Fail("close", temporary, errno);
        }
    } catch (...) {
        if (isOpen) {
            ::close(fd);
        }
        ::unlink(temporary.c_str());
        throw;
    }
    try {
        if (beforeRename) {
            beforeRename();
        }
        if (std::rename(temporary.c_str(), path.c_str()) != 0) {
            Fail("replace", path, errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    SyncFolderOf(path);
}

}  // namespace hexaflip
