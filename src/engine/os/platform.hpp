/// What the game asks of the machine it runs on. The `App` owns the one instance; game code uses the static functions.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

enum class DeviceKind { Desktop, MacOS, Android, IOS };

/// The kind of device this program was built for.
DeviceKind NativeDeviceKind();

class Platform {
public:
    struct Settings {
        /// A headless platform records addresses instead of opening them, and its wall clock stands still.
        bool headless = true;
        DeviceKind device = NativeDeviceKind();
        /// Empty: "defend-valmora" in the system's place for per-user data.
        std::filesystem::path dataFolder;
        /// What `WallClockMillisecond` answers when headless.
        int fixedMillisecond = 0;
    };

    explicit Platform(Settings settings);
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;
    ~Platform();

    static DeviceKind Device();
    static void SetDevice(DeviceKind device);

    /// Where the player's own files live. It may not exist before the first write.
    static const std::filesystem::path& DataFolder();
    /// The baked assets, found relative to the executable in the build tree and the installed tree alike. They lie
    /// below share/games, where no data folder can be, so a player who deletes the data folder keeps the game, and
    /// one who deletes the game keeps the save. Needs no instance.
    static const std::filesystem::path& AssetFolder();

    /// Shows a web address in the browser. A failure is only logged.
    static void OpenAddress(const std::string& address);
    /// Starts the program registered for the address's scheme; throws `std::runtime_error` when there is none.
    static void StartAddressHandler(const std::string& address);

    /// Frames a second; 0 or less leaves the pace to the display.
    static void SetFrameCap(int framesPerSecond);
    static int FrameCap();

    static void SetDeveloperConsoleEnabled(bool enabled);
    static bool DeveloperConsoleEnabled();

    /// 0 to 999.
    static int WallClockMillisecond();

    /// Ends `App::Run` after this frame. Whoever drives frames by hand is free to ignore it.
    static void Quit();
    static bool QuitRequested();

    /// Headless only: the addresses that would have been opened, in order.
    std::vector<std::string> openedAddresses;
    /// Headless only: whether `StartAddressHandler` finds a program.
    bool hasAddressHandlers = true;

private:
    Settings settings;
    int frameCap = 0;
    bool developerConsole = true;
    bool quitRequested = false;
};

}  // namespace engine
