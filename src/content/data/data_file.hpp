/// The files of assets/data.
#pragma once

#include "content/prelude.hpp"
#include "engine/core/json_reader.hpp"

namespace content {

/// Hands the file's top object to `visit`. Any fault throws, with the file and the key named.
void ReadDataFile(const std::string& fileName, const JsonReader::Visitor& visit);

}  // namespace content
