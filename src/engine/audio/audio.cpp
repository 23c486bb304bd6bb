/*
 * Turns the files of the two asset folders into clip resources and opens the device when sound is
 * wanted. The static functions reach the one live object through a global pointer, which the
 * constructor sets and the destructor clears. Outside that span `Played` throws, while `Device`
 * gives null, as it also does when the game is silent.
 */
#include "engine/audio/audio.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_device.hpp"
#include "engine/os/files.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

Audio* instance = nullptr;

/// By name, because a folder's own order differs between machines and a playlist is drawn by index.
void RegisterClips(const fs::path& folder, std::string_view resourceFolder) {
    if (!fs::is_directory(folder)) throw FileError("The asset folder " + folder.string() + " is missing");
    std::vector<fs::path> files(fs::directory_iterator(folder), fs::directory_iterator{});
    std::ranges::sort(files);
    for (const fs::path& file : files) {
        Resources::Add<AudioClip>(std::string(resourceFolder) + "/" + file.stem().string(), file);
    }
}

}  // namespace

Audio::Audio(const fs::path& assetFolder, bool audible) {
    RegisterClips(assetFolder / "sounds", effectFolder);
    RegisterClips(assetFolder / "music", musicFolder);

    if (audible) device = std::make_unique<AudioDevice>();
    if (device && !device->IsOpen()) {
        Log::Warning("No audio device: the game runs silently");
        device.reset();
    }
    if (device) {
        // Only effects are decoded ahead; music is streamed when it plays.
        for (const AudioClip* effect : Resources::LoadAll<AudioClip>(effectFolder)) device->Load(*effect);
    }
    // Last, because a constructor that throws runs no destructor, and the pointer would be left
    // dangling.
    instance = this;
}

Audio::~Audio() { instance = nullptr; }

Event<const AudioClip&, float>& Audio::Played() {
    if (!instance) throw std::logic_error("Audio is used while no App exists");
    return instance->played;
}

AudioDevice* Audio::Device() { return instance ? instance->device.get() : nullptr; }

}  // namespace engine
