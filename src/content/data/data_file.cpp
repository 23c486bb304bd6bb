/*
 * Reads a named file whole from the asset folder's "data" directory and parses it as JSON.
 */
#include "content/data/data_file.hpp"

#include "engine/os/files.hpp"
#include "engine/os/platform.hpp"

namespace content {

void ReadDataFile(const std::string& fileName, const JsonReader::Visitor& visit) {
    JsonReader::Read(fileName, Files::ReadAllText(Platform::AssetFolder() / "data" / fileName), visit);
}

}  // namespace content
