/*
 * Registers the one living Platform in a file-wide pointer, through which its static functions
 * read and change settings and flags. The constructor sets that pointer and the destructor clears
 * it, so calls outside that span throw; of the static functions, AssetFolder alone does without
 * it. Headless settings turn the opening of addresses into a record and the clock into a fixed
 * value.
 */
#include "engine/os/platform.hpp"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/os/addresses.hpp"

namespace engine {
namespace {

Platform* instance = nullptr;

Platform& Current() {
    if (!instance) throw std::logic_error("The platform is used while no App exists");
    return *instance;
}

// Takes ownership of a string that SDL allocated, so that it is freed on each way out; the
// returned path holds its own copy. Null becomes an exception that names what was sought.
std::filesystem::path TakeFolder(char* fromSdl, const std::string& what) {
    const std::unique_ptr<char, decltype(&SDL_free)> text(fromSdl, SDL_free);
    if (!text) throw std::runtime_error("Cannot find " + what + ": " + SDL_GetError());
    return text.get();
}

}  // namespace

DeviceKind NativeDeviceKind() {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android") return DeviceKind::Android;
    if (name == "iOS") return DeviceKind::IOS;
    if (name == "Mac OS X") return DeviceKind::MacOS;
    return DeviceKind::Desktop;
}

Platform::Platform(Settings chosen) : settings(std::move(chosen)) {
    // Throwing here leaves the first instance registered, because the destructor does not run for
    // an object whose constructor threw.
    if (instance) throw std::logic_error("Only one App can exist at a time");
    if (settings.dataFolder.empty()) {
        settings.dataFolder = TakeFolder(SDL_GetPrefPath("", "defend-valmora"), "a folder for the save file");
    }
    // Comes last, so that a failed folder lookup leaves nothing registered.
    instance = this;
}

Platform::~Platform() { instance = nullptr; }

DeviceKind Platform::Device() { return Current().settings.device; }
void Platform::SetDevice(DeviceKind device) { Current().settings.device = device; }

const std::filesystem::path& Platform::DataFolder() { return Current().settings.dataFolder; }

const std::filesystem::path& Platform::AssetFolder() {
    // Worked out at the first call and then kept: a program in /opt/game/bin/ gets
    // /opt/game/share/games/defend-valmora.
    static const std::filesystem::path folder =
        (TakeFolder(SDL_GetBasePath(), "the program's own folder") / "../share/games/defend-valmora")
            .lexically_normal();
    return folder;
}

void Platform::OpenAddress(const std::string& address) {
    if (Current().settings.headless) {
        Current().openedAddresses.push_back(address);
    } else if (!Addresses::Open(address)) {
        Log::Warning("Cannot open " + address);
    }
}

void Platform::StartAddressHandler(const std::string& address) {
    Platform& platform = Current();
    const bool handled = platform.settings.headless ? platform.hasAddressHandlers : Addresses::HasHandler(address);
    if (!handled) throw std::runtime_error("No program handles " + address);
    OpenAddress(address);
}

void Platform::SetFrameCap(int framesPerSecond) { Current().frameCap = framesPerSecond; }
int Platform::FrameCap() { return Current().frameCap; }

void Platform::SetDeveloperConsoleEnabled(bool enabled) { Current().developerConsole = enabled; }
bool Platform::DeveloperConsoleEnabled() { return Current().developerConsole; }

int Platform::WallClockMillisecond() {
    if (Current().settings.headless) return Current().settings.fixedMillisecond;
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    // Only the part within the second is left: 5234 gives 234.
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
}

void Platform::Quit() { Current().quitRequested = true; }
bool Platform::QuitRequested() { return Current().quitRequested; }

}  // namespace engine
