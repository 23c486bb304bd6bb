/// A headless App for one test, with a data folder of its own, a hand-driven clock and injected input.
/// Every logged error fails the test. Use it as a local, a member or a base class.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/app/app.hpp"
#include "engine/core/log.hpp"
#include "engine/core/ref.hpp"
#include "engine/input/input_event.hpp"
#include "engine/os/temporary_folder.hpp"

namespace support {

class EngineFixture {
public:
    struct PlayedClip {
        std::string name;
        float volume;
    };

    /// An empty `dataFolder` becomes a temporary one.
    explicit EngineFixture(engine::AppOptions options = {});

    /// Runs frames of `frameSeconds` for that much real time, and at least one.
    void Step(float seconds);
    void StepFrames(int count = 1);
    /// Runs frames until the condition holds; false when it still does not after `limit` seconds.
    bool StepUntil(const std::function<bool()>& condition, float limit = 10.f);

    // These are heard in the next frame.
    void Hold(engine::Control button);
    void Release(engine::Control button);
    void PushStick(engine::Control stick, engine::Vec2 deflection);
    void MoveMouse(engine::Vec2 screenPosition);
    void Touch(engine::PointerPhase phase, engine::Vec2 screenPosition, int finger = 0);

    // These run one frame down and one frame up.
    void Press(engine::Control button);
    void Click(engine::Vec2 screenPosition);
    void Tap(engine::Vec2 screenPosition);

    /// Lets the errors that contain this text pass. They are still listed in `errors`.
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }

    float frameSeconds = 0.02f;
    std::vector<std::string> infos, warnings, errors;
    /// Every effect and piece of music that started, with its final volume.
    std::vector<PlayedClip> played;
    /// An owner for the test's own subscriptions.
    engine::Tracked listener;

private:
    struct LogCapture {
        explicit LogCapture(engine::Log::Sink sink) : former(engine::Log::Redirect(std::move(sink))) {}
        ~LogCapture() { engine::Log::Redirect(former); }

        engine::Log::Sink former;
    };

    void Record(engine::Log::Level level, std::string_view message);

    std::vector<std::string> allowedErrors;
    LogCapture logCapture;
    engine::TemporaryFolder temporaryFolder;

public:
    /// Last, so that errors of its making and unmaking are caught too.
    engine::App app;
};

}  // namespace support
