/*
 * Takes an exclusive `flock` on a file, creating it if needed. Any failure leaves the descriptor
 * at -1, which IsHeld reports.
 */
#include "engine/os/file_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/os/files.hpp"

namespace engine {

FileLock::FileLock(const std::filesystem::path& path) {
    try {
        Files::CreateFolders(path.parent_path());
    } catch (const FileError&) {
        return;
    }
    descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC,
                      static_cast<mode_t>(Files::fileRights));
    if (descriptor < 0) return;
    int result = 0;
    do {
        // A signal can interrupt the wait, which then starts again.
        result = flock(descriptor, LOCK_EX);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        close(descriptor);
        descriptor = -1;
    }
}

FileLock::~FileLock() {
    // Closing the descriptor releases the lock; the file itself stays.
    if (IsHeld()) close(descriptor);
}

}  // namespace engine
