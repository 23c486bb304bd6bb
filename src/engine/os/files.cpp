/*
 * Reads and writes whole files through POSIX calls and turns their failures into exceptions that
 * carry the path and the system's message. Reading goes block by block until the end of the file.
 * Writing goes to a draft beside the target, which is synced and then renamed over it, so the
 * order of those steps is what protects the old text.
 */
#include "engine/os/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

// The default argument is evaluated at the call, so errno must still be that of the failed
// operation. A caller that does anything in between has to save the value and pass it.
[[noreturn]] void Fail(std::string_view verb, const fs::path& path, int error = errno) {
    throw FileError("Cannot " + std::string(verb) + " " + path.string() + ": " + std::strerror(error));
}

[[noreturn]] void TooLarge(const fs::path& path, std::size_t limit) {
    throw OddFile(path.string() + " is larger than " + std::to_string(limit) + " bytes");
}

// Owns one open file and closes it on every way out, exceptions included. A copy would close the
// same number twice, hence none is allowed.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0)
        : number(open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(number);
    }

    bool IsOpen() const { return number >= 0; }

    const int number;
};

bool WriteAndSync(const Descriptor& file, std::string_view text) {
    while (!text.empty()) {
        // A write may take only part of the text: if 4 of 10 bytes are written, the loop goes on
        // with the other 6.
        const ssize_t written = write(file.number, text.data(), text.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) text.remove_prefix(static_cast<size_t>(written));
    }
    return fsync(file.number) == 0;
}

}  // namespace

// A path that cannot be examined counts as missing, as does a link whose target is gone.
bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::string ReadAllText(const fs::path& path) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) Fail("read", path);

    std::string text;
    std::array<char, 16384> block;
    // Zero means the end of the file. An interrupted read gives -1, which keeps the loop going
    // without adding anything.
    while (const ssize_t count = read(file.number, block.data(), block.size())) {
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) text.append(block.data(), static_cast<size_t>(count));
    }
    return text;
}

std::string ReadSmallFile(const fs::path& path, std::size_t limit) {
    const auto checkKind = [&](const struct stat& status) {
        if (S_ISDIR(status.st_mode)) Fail("read", path, EISDIR);
        if (!S_ISREG(status.st_mode)) throw OddFile(path.string() + " is not a regular file");
        if (static_cast<std::uintmax_t>(status.st_size) > limit) {
            TooLarge(path, limit);
        }
    };
    // A device is never opened, and a pipe that takes the file's place after this look is not waited for.
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) Fail("read", path);
    checkKind(status);
    const Descriptor file(path, O_RDONLY | O_NONBLOCK | O_NOCTTY);
    // Asks the open descriptor, not the path, so the second check is about the very file that will
    // be read.
    if (!file.IsOpen() || fstat(file.number, &status) != 0) Fail("read", path);
    checkKind(status);

    // The file may have grown since the look.
    std::string text;
    std::array<char, 16384> block;
    // Reading goes on at exactly the limit, since only one more read tells a full file from one
    // too large. With a limit of 65536, four full blocks reach it and the fifth read finds the end
    // or exceeds it.
    while (text.size() <= limit) {
        const ssize_t count = read(file.number, block.data(), block.size());
        if (count == 0) break;
        if (count < 0 && errno != EINTR) Fail("read", path);
        if (count > 0) text.append(block.data(), static_cast<std::size_t>(count));
    }
    if (text.size() > limit) TooLarge(path, limit);
    return text;
}

void CreateFolders(const fs::path& folder) {
    fs::path made;
    // For "a/b/c" this makes "a", "a/b" and "a/b/c" in turn. One that exists is no failure and
    // keeps its rights.
    for (const fs::path& part : folder) {
        made /= part;
        if (mkdir(made.c_str(), static_cast<mode_t>(folderRights)) != 0 && errno != EEXIST) Fail("make", made);
    }
}

void WriteAllText(const fs::path& path, std::string_view text) {
    // A bare file name has no parent, and the sync at the end needs a folder to open.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    CreateFolders(folder);

    // The process id keeps two running copies of the game out of each other's drafts.
    const fs::path draft = path.string() + "." + std::to_string(getpid()) + ".tmp";
    std::error_code error;
    // A draft left by an earlier process with the same id would make the exclusive creation below
    // fail.
    fs::remove(draft, error);
    const Descriptor file(draft, O_WRONLY | O_CREAT | O_EXCL, static_cast<mode_t>(fileRights));
    // The draft takes the place of a file that may have rights of the player's choosing.
    struct stat former {};
    const bool keepsRights = file.IsOpen() && stat(path.c_str(), &former) == 0;
    // The steps run in this order and stop at the first failure. Rights are set before any text is
    // in the draft, and the text is synced before the rename, or a crash could leave the new name
    // with incomplete contents.
    if (!file.IsOpen() || (keepsRights && fchmod(file.number, former.st_mode & 07777) != 0) ||
        !WriteAndSync(file, text) || rename(draft.c_str(), path.c_str()) != 0) {
        // Saved first, because removing the draft may change errno.
        const int cause = errno;
        fs::remove(draft, error);
        Fail("write", path, cause);
    }

    // The rename itself lasts only once the folder is on disk.
    if (const Descriptor directory(folder, O_RDONLY | O_DIRECTORY); directory.IsOpen()) fsync(directory.number);
}

fs::path MoveAside(const fs::path& path, std::string_view suffix) {
    const std::string stem = path.string() + std::string(suffix);
    fs::path target = stem;
    for (int number = 2; Exists(target); ++number) target = stem + "." + std::to_string(number);
    if (rename(path.c_str(), target.c_str()) != 0) Fail("move", path);
    return target;
}

}  // namespace engine::Files
