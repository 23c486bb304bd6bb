/// Whole-file reading and writing. Every failure is a `FileError` that names the file and the cause.
/// What the game writes is the player's own, so every folder that it makes is the user's alone (0700) and so is
/// every file (0600), as the base directory convention asks of the data folder; a file that is there keeps its rights.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Something other than a regular file, or one larger than the reader allows. A folder is not odd, only unreadable.
struct OddFile : FileError {
    using FileError::FileError;
};

namespace Files {

/// The rights of a folder or a file that the game makes. Whatever else creates one in the data folder uses these.
inline constexpr std::filesystem::perms folderRights = std::filesystem::perms::owner_all;
inline constexpr std::filesystem::perms fileRights =
    std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;

bool Exists(const std::filesystem::path& path);

/// The file's bytes, unchanged.
std::string ReadAllText(const std::filesystem::path& path);

/// For a small file that anything may have taken the place of: a pipe, a device or a file of more than `limit` bytes
/// is an `OddFile`, and none of them is waited for or read whole.
std::string ReadSmallFile(const std::filesystem::path& path, std::size_t limit);

/// Creates the missing folders of the path, each with `folderRights`.
void CreateFolders(const std::filesystem::path& folder);

/// Creates missing folders. After a crash the file holds either all of the old text or all of the new.
void WriteAllText(const std::filesystem::path& path, std::string_view text);

/// Renames "name" to "name<suffix>", or to "name<suffix>.2" and so on when that is taken. Returns the new path.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::string_view suffix);

}  // namespace Files
}  // namespace engine
