/*
 * Merges one folder tree into another by renaming, depth first, and gathers the relative paths of
 * what had to stay in one list shared by the whole recursion. Errors are not thrown by the renames
 * and removals but end up in that list or are passed over.
 */
#include "progress/DataFolderMove.h"

#include <filesystem>
#include <system_error>

namespace hexaflip {

namespace {

namespace fs = std::filesystem;

void MoveEntries(const fs::path& from, const fs::path& to, const fs::path& relative,
                 std::vector<std::string>& left) {
    std::error_code error;
    std::vector<fs::path> entries;
    // The names are gathered before anything moves, since renaming entries away could disturb the
    // walk.
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error))
        entries.push_back(entry.path());
    if (error) {
        left.push_back(relative.string());
        return;
    }
    for (const fs::path& source : entries) {
        const fs::path target = to / source.filename();
        const fs::path name = relative / source.filename();
        // The link itself is looked at, so even a dangling link counts as present; rename would
        // otherwise replace it.
        const fs::file_status targetStatus = fs::symlink_status(target, error);
        if (!fs::exists(targetStatus)) {
            fs::rename(source, target, error);
            if (error)
                left.push_back(name.string());
        } else if (fs::is_directory(targetStatus) &&
                   fs::is_directory(fs::symlink_status(source, error))) {
            MoveEntries(source, target, name, left);
        } else {
            left.push_back(name.string());
        }
    }
    // With "a/x" in both folders, "a/x" is reported and its folders stay, as remove refuses a
    // folder that still holds something.
    fs::remove(from, error);  // only when empty
}

}  // namespace

std::vector<std::string> MoveOldDataFolder(const std::string& oldFolder,
                                           const std::string& newFolder) {
    std::vector<std::string> left;
    std::error_code error;
    if (!fs::is_directory(fs::symlink_status(oldFolder, error)))
        return left;
    // An error needs no check: without the folder the renames fail and their entries are reported.
    fs::create_directories(newFolder, error);
    MoveEntries(oldFolder, newFolder, {}, left);
    return left;
}

}  // namespace hexaflip
