/// A sound or a piece of music on disk. Its length is known with or without an audio device.
#pragma once

#include <filesystem>

#include "engine/scene/resources.hpp"

namespace engine {

class AudioClip : public Asset {
public:
    /// Reads the header of a WAV or Ogg Vorbis file, and throws `FileError` for anything else.
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return file; }
    /// In seconds.
    float Length() const { return length; }

private:
    std::filesystem::path file;
    float length;
};

}  // namespace engine
