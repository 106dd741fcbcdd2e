#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace hexaflip {

// A file that could not be written. The file on disk keeps its previous content.
struct FileWriteError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Replaces the content of `path` so that a crash, a kill or a full disk at any moment leaves
// either the old file whole or the new one: the text goes to `path`.tmp in the same folder, is
// flushed to the disk, and is renamed over `path`. Throws FileWriteError.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Called between the flushed temporary file and the rename, so that a test can stop the
// writer there. Null (the default) calls nothing.
void SetBeforeRenameHookForTesting(void (*hook)());

}  // namespace hexaflip
