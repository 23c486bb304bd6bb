/*
 * Drives the engine frame by frame for a test and records what it logs and plays. The time helpers
 * all end in `StepFrames`, which gives `App::Frame` a fixed `frameSeconds`, so results don't hang
 * on the machine's speed. Input helpers only inject events; a frame has to run before the game
 * hears them.
 */
#include "support/engine_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/audio.hpp"
#include "engine/input/input.hpp"

namespace support {

using namespace engine;

namespace {

AppOptions WithDataFolder(AppOptions options, const std::filesystem::path& fallback) {
    if (options.dataFolder.empty()) options.dataFolder = fallback;
    return options;
}

}  // namespace

// `temporaryFolder` is declared before `app`, so its path exists when the options need it. Clips
// are listed only from the subscription on, after the app is built.
EngineFixture::EngineFixture(AppOptions options)
    : logCapture([this](Log::Level level, std::string_view message) { Record(level, message); }),
      app(WithDataFolder(std::move(options), temporaryFolder.Path())) {
    Audio::Played().Subscribe(listener, [this](const AudioClip& clip, float volume) {
        played.push_back({clip.name, volume});
    });
}

// At 0.02 s a frame, 0.8 s gives 40 frames; 0.005 s rounds to 0 and is raised to 1.
void EngineFixture::Step(float seconds) { StepFrames(std::max(RoundToInt(seconds / frameSeconds), 1)); }

void EngineFixture::StepFrames(int count) {
    for (int i = 0; i < count; ++i) app.Frame(frameSeconds);
}

bool EngineFixture::StepUntil(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the first frame and again after the last. A limit of 10 s
    // allows 500 frames.
    for (int left = RoundToInt(limit / frameSeconds); !condition(); --left) {
        if (left <= 0) return false;
        StepFrames();
    }
    return true;
}

void EngineFixture::Hold(Control button) { Input::Inject(ControlEvent::Down(button)); }
void EngineFixture::Release(Control button) { Input::Inject(ControlEvent::Up(button)); }
void EngineFixture::PushStick(Control stick, Vec2 deflection) { Input::Inject(ControlEvent{stick, deflection}); }
void EngineFixture::MoveMouse(Vec2 position) { Input::Inject(ControlEvent{Control::MousePosition, position}); }

void EngineFixture::Touch(PointerPhase phase, Vec2 position, int finger) {
    Input::Inject(PointerEvent{finger, phase, position});
}

void EngineFixture::Press(Control button) {
    Hold(button);
    // Without a frame in between, down and up would arrive together.
    StepFrames();
    Release(button);
    StepFrames();
}

void EngineFixture::Click(Vec2 position) {
    MoveMouse(position);
    StepFrames();
    Press(Control::MouseLeft);
}

void EngineFixture::Tap(Vec2 position) {
    for (PointerPhase phase : {PointerPhase::Down, PointerPhase::Up}) {
        Touch(phase, position);
        StepFrames();
    }
}

void EngineFixture::Record(Log::Level level, std::string_view message) {
    (level == Log::Level::Info ? infos : level == Log::Level::Warning ? warnings : errors).emplace_back(message);
    const auto allows = [&](const std::string& text) { return message.find(text) != std::string_view::npos; };
    // An error passes if it contains an allowed text anywhere, so the text must be allowed before
    // the error is logged.
    if (level == Log::Level::Error && std::ranges::none_of(allowedErrors, allows)) {
        ADD_FAILURE() << "Logged error: " << message;
    }
}

}  // namespace support
