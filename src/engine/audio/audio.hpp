/// Registers the baked clips as resources and owns the audio device, if there is one.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/event.hpp"

namespace engine {

class AudioDevice;

class Audio {
public:
    /// The resource folders of "sounds/*.wav" and "music/*.ogg": "Audio/Effects/gong" is "sounds/gong.wav".
    static constexpr std::string_view effectFolder = "Audio/Effects";
    static constexpr std::string_view musicFolder = "Audio/Music";

    /// Silent unless `audible`, and also when the machine has no sound.
    Audio(const std::filesystem::path& assetFolder, bool audible);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    /// Raised for every effect and piece of music that starts, audible or not, with its final volume.
    static Event<const AudioClip&, float>& Played();

private:
    friend class AudioSource;

    static AudioDevice* Device();

    std::unique_ptr<AudioDevice> device;
    Event<const AudioClip&, float> played;
};

}  // namespace engine
