/// The engine put together: the platform, the window, the loop and every subsystem. There is one at a time, and it
/// leaves nothing behind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/online/online_settings.hpp"
#include "engine/os/platform.hpp"
#include "engine/os/stop_signals.hpp"
#include "engine/os/window.hpp"
#include "engine/scene/loop.hpp"

namespace engine {

class Audio;
class SdlDevices;

/// The defaults describe a headless run.
struct AppOptions {
    /// Only a visible window takes real input, opens addresses and reads the wall clock.
    WindowMode window = WindowMode::None;
    std::string title;
    /// The name of a sprite, or empty.
    std::string icon;
    int width = 1280;
    int height = 720;
    bool audio = false;
    std::uint64_t seed = 1;
    /// Empty: the user's own.
    std::filesystem::path dataFolder;
    DeviceKind device = NativeDeviceKind();
    OnlineSettings online;
};

class App {
public:
    /// Throws, with one line for the player, when the display, OpenGL or an asset is missing.
    explicit App(const AppOptions& options);
    ~App();

    /// Runs frames by the real clock until the game quits, its window is closed or the process is asked to stop.
    void Run();
    /// Runs one frame that stands for so many real seconds.
    void Frame(float realSeconds) { loop->Frame(realSeconds); }
    /// Builds the scene that `Scene::Load` asked for without waiting for the end of a frame.
    void LoadPendingScene() { loop->LoadPendingScene(); }

    Platform& GetPlatform() { return platform; }

private:
    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    float ShortestFrame() const;

    Platform platform;
    std::optional<StopSignals> signals;
    std::optional<Window> window;
    std::unique_ptr<SdlDevices> devices;
    std::unique_ptr<Audio> audio;
    std::vector<std::unique_ptr<System>> systems;
    /// Last, so that the scene goes while everything it uses is still there.
    std::optional<Loop> loop;
};

}  // namespace engine
