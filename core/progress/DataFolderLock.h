#pragma once

#include <string>

namespace hexaflip {

// Only one running game may own a data folder, so its save file has one writer. The lock is an
// advisory lock on a file in the folder; the system drops it when the process ends, however
// it ends, so a crashed game never leaves the folder locked.
class DataFolderLock {
  public:
    static constexpr const char* FILE_NAME = "hexaflip.lock";

    enum class Outcome {
        Acquired,
        HeldByAnother,  // another running game owns the folder
        Unavailable,    // no lock file can be made there (a read-only folder, for one)
    };

    // Tries to take the lock of `folder` (made when missing) without waiting.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    Outcome outcome() const { return outcome_; }
    // Why the lock is Unavailable; empty otherwise.
    const std::string& reason() const { return reason_; }

  private:
    int fd_ = -1;
    Outcome outcome_ = Outcome::Unavailable;
    std::string reason_;
};

}  // namespace hexaflip
