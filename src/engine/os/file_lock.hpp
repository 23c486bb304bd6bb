/// Holds a lock file, so that two running copies of the game take turns at whatever it guards. Threads of one copy,
/// each with a lock of its own, take turns as well.
#pragma once

#include <filesystem>

namespace engine {

class FileLock {
public:
    /// Waits for the lock. Where the file cannot be made, as in a read-only folder, nothing is locked.
    explicit FileLock(const std::filesystem::path& path);
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;
    ~FileLock();

    bool IsHeld() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

}  // namespace engine
