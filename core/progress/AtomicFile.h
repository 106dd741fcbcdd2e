#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace hexaflip {

// A file that could not be written. The file on disk keeps its previous content.
struct FileWriteError : std::runtime_error {
    FileWriteError(const std::string& message, std::string cause, std::error_code error = {})
        : std::runtime_error(message), reason(std::move(cause)), code(error) {}
    // The cause alone, short enough for a player: "No space left on device".
    std::string reason;
    // The system's error, for words of the game's own (empty when there was none).
    std::error_code code;
};

// Replaces the content of `path` so that a crash, a kill or a full disk at any moment leaves
// either the old file whole or the new one: the text goes to a temporary file of a unique name
// in the same folder (`path`.tmp-XXXXXX, created exclusively, so a link placed there is never
// followed and two writers never share one), is flushed to the disk, and is renamed over
// `path`. Throws FileWriteError.
void WriteFileAtomically(const std::string& path, std::string_view content);

// Removes the temporary files that writers of `path` killed before their rename left behind
// (also the fixed `path`.tmp of earlier versions). Links are removed, never followed. Only for
// a caller that knows no other writer of `path` is running.
void RemoveLeftoverTemporaries(const std::string& path);

// Called between the flushed temporary file and the rename, so that a test can stop the
// writer there. Null (the default) calls nothing.
void SetBeforeRenameHookForTesting(void (*hook)());

}  // namespace hexaflip
