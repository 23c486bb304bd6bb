/*
 * Starts the parts of the engine in the order in which they need each other, drives them frame by
 * frame and takes them down in reverse. The constructor sets up window, loop, audio and systems;
 * `Run` then repeats events, frame, presentation and a wait until something asks it to stop.
 * Without a window the same loop runs with drawing switched off, and a caller can step it through
 * `Frame` alone.
 */
#include "engine/app/app.hpp"

#include <chrono>
#include <thread>
#include <utility>

#include "engine/audio/audio.hpp"
#include "engine/core/random.hpp"
#include "engine/input/input.hpp"
#include "engine/input/sdl_devices.hpp"
#include "engine/input/ui_actions.hpp"
#include "engine/online/online_system.hpp"
#include "engine/os/screen.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/cursor.hpp"
#include "engine/render/render_system.hpp"
#include "engine/ui/event_system.hpp"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

// Short enough that a restored window or a request to quit is noticed about 20 times a second.
constexpr std::chrono::milliseconds napWhileMinimised{50};

// A window that exists but is not visible counts as headless too. The seed also fixes the
// millisecond: 1234 gives 234.
Platform::Settings PlatformSettings(const AppOptions& options) {
    return {.headless = options.window != WindowMode::Visible,
            .device = options.device,
            .dataFolder = options.dataFolder,
            .fixedMillisecond = static_cast<int>(options.seed % 1000)};
}

}  // namespace

// `systems` owns the object and the loop is only given a reference. The object stays where it is
// when the vector grows, but the loop has to go before the systems do.
template <class T, class... Args>
T& App::AddSystem(Args&&... args) {
    auto& system = systems.emplace_back(std::make_unique<T>(std::forward<Args>(args)...));
    loop->Add(*system);
    return static_cast<T&>(*system);
}

App::App(const AppOptions& options) : platform(PlatformSettings(options)) {
    // A player who stops the game while it loads gets the same clean end as later on.
    if (options.window == WindowMode::Visible) signals.emplace();
    Random::Seed(options.seed);
    Screen::SetSize(options.width, options.height);
    if (options.window != WindowMode::None)
        window.emplace(options.window, options.title, options.width, options.height);
    // Real devices are read from a visible window only, so a hidden one cannot pick up stray
    // input.
    if (options.window == WindowMode::Visible) devices = std::make_unique<SdlDevices>(*window);
    if (window && !options.icon.empty()) {
        const Sprite icon = Sprites::Get(options.icon);
        window->SetIcon(Atlas::Get().ReadSprite(icon), icon.PixelWidth(), icon.PixelHeight());
    }

    loop.emplace();
    Loop::SetDrawing(window.has_value());
    audio = std::make_unique<Audio>(Platform::AssetFolder(), options.audio);

    AddSystem<Input>();
    DefineUiActions();
    AddSystem<EventSystem>();
    if (window) AddSystem<RenderSystem>();
    AddSystem<PhysicsSystem>();
    AddSystem<OnlineSystem>(options.online, options.window != WindowMode::Visible);
}

App::~App() {
    // The loop goes first, with the scene and its references to the systems. The systems then go
    // last to first, one by one, because a vector does not promise that order when it is
    // destroyed.
    loop.reset();
    Cursor::Set({}, {});
    while (!systems.empty()) systems.pop_back();
}

void App::Run() {
    // A visible game has these since its constructor. Any other gets them only here, so one that
    // is stepped through `Frame` never installs them.
    if (!signals) signals.emplace();
    LoadPendingScene();

    Clock::time_point frameStart = Clock::now();
    while (!Platform::QuitRequested() && !signals->Received()) {
        // Comes before the test for a minimised window, which could otherwise never learn that it
        // was restored.
        if (devices) window->PumpEvents([this](const SDL_Event& event) { devices->Translate(event); });

        // The game stands still while nobody can see it.
        if (window && window->IsMinimised()) {
            std::this_thread::sleep_for(napWhileMinimised);
            // Without this the first frame after the window returns would stand for all the time
            // it was away.
            frameStart = Clock::now();
            continue;
        }

        // Measured from start to start, so presenting and sleeping count as part of the frame.
        const Clock::time_point previousStart = std::exchange(frameStart, Clock::now());
        Frame(FloatSeconds(frameStart - previousStart).count());
        if (window) window->Present();
        // Sleeps for what is left: with a shortest frame of 16.7 ms and 10 ms of work, 6.7 ms.
        // After a slow frame the rest is negative and the call returns at once.
        std::this_thread::sleep_for(FloatSeconds(ShortestFrame()) - (Clock::now() - frameStart));
    }
}

float App::ShortestFrame() const {
    // Where the display sets the pace this only guards against a driver that promises vsync and does not wait.
    const int refreshRate = window ? window->RefreshRate() : 60;
    // Twice the refresh rate leaves the wait to the display: at 60 Hz the cap is 120, or 8.3 ms,
    // well inside the 16.7 ms of a refresh. A frame cap of the platform can only lower this, and 0
    // means there is none.
    const int displayCap = window && window->WaitsForRefresh() ? 2 * refreshRate : refreshRate;
    const int cap = Platform::FrameCap() > 0 ? std::min(Platform::FrameCap(), displayCap) : displayCap;
    return 1.f / static_cast<float>(cap);
}

}  // namespace engine
