/// The autopilot's command line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sim {

enum class PilotKind { Play, Idle, Monkey };
enum class DeviceChoice { Keyboard, Gamepad, Touch };

struct Options {
    struct Size {
        int width;
        int height;
    };

    std::uint64_t seed = 1;
    std::string character = "Vessamine";
    std::string weapon = "SHURIKEN";
    std::string difficulty = "Easy";
    PilotKind pilot = PilotKind::Play;
    DeviceChoice device = DeviceChoice::Keyboard;
    int fps = 60;
    /// The limit on play, menus and pauses included.
    int seconds = 3600;
    bool stress = false;
    /// Every so many seconds of play, note memory and objects in the report; 0 for never.
    int sample = 0;
    std::optional<Size> render;
    std::filesystem::path shots;
    std::filesystem::path data;
    /// Of a `valmora-server`; empty for the store in the data folder.
    std::string server;

    /// Throws `std::invalid_argument`, naming the word that is wrong.
    static Options Parse(std::span<const std::string_view> words);
    static std::string_view Usage();
};

}  // namespace sim
