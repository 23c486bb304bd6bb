/*
 * Runs the application loop with a component that asks for a stop from inside a frame, and checks
 * how many frames were counted. A second test expects construction to fail when a visible window
 * has no display.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>

#include "engine/scene/object.hpp"
#include "engine/scene/time.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

struct OnThirdFrame : Component {
    explicit OnThirdFrame(void (*act)()) : act(act) {}
    void FrameStep() override {
        if (Time::FrameCount() == 3) act();
    }

    void (*act)();
};

TEST(App, QuittingAndSignalsEndTheRunAfterTheFrame) {
    // The plus signs turn the lambdas into plain function pointers, so the list has one element
    // type.
    for (auto stop : {+[] { std::raise(SIGINT); }, +[] { std::raise(SIGTERM); }, &Platform::Quit}) {
        support::EngineFixture engine;
        Object::Create("Stopper").Add<OnThirdFrame>(stop);
        engine.app.Run();
        EXPECT_EQ(Time::FrameCount(), 3u);
    }
}

TEST(App, RefusesToRunUnseen) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    EXPECT_THAT([] { support::EngineFixture({.window = WindowMode::Visible}); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No display")));
}

}  // namespace
}  // namespace engine
