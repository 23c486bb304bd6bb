/// The window on a desktop smaller than the game's usual window. Ctest brings a display of 1024 by 768.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/os/screen.hpp"
#include "engine/os/window.hpp"

namespace engine {
namespace {

// Asks for 1280x720 on a desktop 1024 wide, so the window must shrink yet keep 16:9: at full width
// that is 1024x576. Fullscreen gives up that shape and takes the whole 1024x768.
TEST(SmallDesktop, TheWindowOpensWholeOnItAndFullscreenFillsIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display of 1024x768; ctest brings its own";
    Window window(WindowMode::Visible, "Small desktop", 1280, 720);
    SDL_Rect desktop;
    ASSERT_EQ(SDL_GetDisplayBounds(0, &desktop), 0) << SDL_GetError();
    // On a wider desktop the checks below would not prove that the window shrank.
    ASSERT_EQ(desktop.w, 1024);

    // Size changes arrive as events some time after the request, so keep pumping for at least 200
    // ms before looking at Screen.
    const auto pump = [&window] {
        for (int i = 0; i < 20; ++i) {
            window.PumpEvents([](const SDL_Event&) {});
            SDL_Delay(10);
        }
    };
    pump();
    EXPECT_LE(Screen::Width(), desktop.w);
    EXPECT_LE(Screen::Height(), desktop.h);
    EXPECT_NEAR(Screen::Aspect(), 16.f / 9.f, 0.01f) << Screen::Width() << 'x' << Screen::Height();

    window.ToggleFullscreen();
    pump();
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_EQ(Screen::Width(), desktop.w);
    EXPECT_EQ(Screen::Height(), desktop.h);

    window.ToggleFullscreen();
    pump();
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_LE(Screen::Width(), desktop.w);
}

}  // namespace
}  // namespace engine
