/*
 * Reads a file in 16 KiB pieces up to a size limit, and renames a damaged file to the first free
 * numbered name beside it.
 */
#include "progress/KeptFile.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace hexaflip {

bool ReadBoundedText(const std::string& path, size_t maxBytes, std::string& text) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return false;
    }
    text.clear();
    char piece[16 * 1024];
    // The last, short read sets the fail bit but still delivers bytes, so gcount decides. The text
    // can overshoot maxBytes by at most one piece, which the return then rejects.
    while (text.size() <= maxBytes && file.read(piece, sizeof piece).gcount() > 0) {
        text.append(piece, static_cast<size_t>(file.gcount()));
    }
    return !file.bad() && text.size() <= maxBytes;
}

void KeepAside(const std::string& path, const std::string& suffix) {
    for (int number = 1; number < 100000; ++number) {
        const std::string aside =
            path + suffix + (number == 1 ? std::string() : "." + std::to_string(number));
#ifdef RENAME_NOREPLACE
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
            return;
        }
        if (errno == EEXIST) {
            continue;
        }
        // EINVAL means the flag is not supported here, so the check below takes over. Other errors
        // would recur for each name.
        if (errno != EINVAL) {
            return;
        }
#endif
        // A file system (or a C library) without no-replace renames: check first, then rename.
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, error))) {
            std::rename(path.c_str(), aside.c_str());
            return;
        }
    }
}

}  // namespace hexaflip
