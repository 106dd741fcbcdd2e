/*
 * Writes a text to a uniquely named file beside the target, flushes it and renames it over the
 * target; a second entry point sweeps up files that killed writers left there. Both build on the
 * same name mark, so a change to the name pattern must be made in both. A step that fails up to
 * and including the rename removes the temporary file and throws, leaving the target as it was.
 */
#include "progress/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

namespace hexaflip {
namespace {

void (*beforeRename)() = nullptr;

constexpr const char* TEMPORARY_MARK = ".tmp";

[[noreturn]] void Fail(const std::string& what, const std::string& path, int error) {
    const std::string reason = std::strerror(error);
    throw FileWriteError(path + ": cannot " + what + ": " + reason, reason,
                         std::error_code(error, std::generic_category()));
}

void WriteAll(int fd, std::string_view content, const std::string& path) {
    while (!content.empty()) {
        // write may take only part of the text: if it takes 4 of 10 bytes, the view shrinks to the
        // last 6 and the loop goes on. EINTR means that nothing was written yet, so the same bytes
        // are tried again.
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
    // mkostemp overwrites the six X in place, so after the call this string holds the file's real
    // name.
    std::string temporary = path + TEMPORARY_MARK + "-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        Fail("create", temporary, errno);
    }
    bool isOpen = true;
    try {
        // mkostemp makes the file private; the replaced file had the usual permissions.
        if (::fchmod(fd, 0644) != 0) {
            Fail("set the permissions of", temporary, errno);
        }
        WriteAll(fd, content, temporary);
        // The flush must come before the rename, or a crash could leave the target's name on a
        // file whose text never reached the disk.
        if (::fsync(fd) != 0) {
            Fail("flush", temporary, errno);
        }
        // Cleared before the call so that the handler below cannot close the same number twice;
        // another thread may have been given it by then.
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

void RemoveLeftoverTemporaries(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = target.filename().string() + std::string(TEMPORARY_MARK);
    std::error_code error;
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        // For a target "save" the prefix is "save.tmp", and the 7 further characters are the dash
        // and mkostemp's six: "save.tmp-a1B2c3" matches, "save.tmp-old" does not.
        if (name == prefix ||
            (name.starts_with(prefix + "-") && name.size() == prefix.size() + 7)) {
            leftovers.push_back(entry.path());
        }
    }
    for (const fs::path& leftover : leftovers) {
        ::unlink(leftover.c_str());  // best effort: a leftover only takes room
    }
}

}  // namespace hexaflip
