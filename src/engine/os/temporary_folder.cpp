/*
 * Makes a uniquely named folder in the system's temporary place and deletes it on destruction.
 */
#include "engine/os/temporary_folder.hpp"

#include <cstdlib>

#include "engine/os/files.hpp"

namespace engine {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "valmora-XXXXXX";
    // Replaces the X's inside the string itself.
    if (!mkdtemp(pattern.data())) throw FileError("Cannot create " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps the destructor from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
