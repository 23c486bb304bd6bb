/*
 * Checks how raw device input becomes actions. Most tests queue simulated input through the
 * fixture, step frames, and then look at the bound actions, the device state and the list of
 * actions heard. The gamepad and fullscreen tests start one stage earlier: SDL events are pumped
 * from an offscreen window and translated by SdlDevices before each frame is stepped. That order
 * matters, since a frame can only show what was translated before it.
 */
#include "engine/input/input.hpp"

#include <SDL.h>
#include <gmock/gmock.h>

#include "content/input_bindings.hpp"
#include "engine/input/player_input.hpp"
#include "engine/input/sdl_devices.hpp"
#include "engine/input/ui_actions.hpp"
#include "engine/scene/object.hpp"
#include "engine/scene/scene.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

using content::Action;
using content::Bound;
using testing::ElementsAre;
using enum Control;

struct InputTest : testing::Test, support::EngineFixture {
    // The bindings must exist before a test looks up an action with Bound.
    InputTest() { content::DefineInputBindings(); }

    void Listen(Action action) {
        // The action is captured by value because the parameter is gone by the time the callback
        // runs.
        Bound(action).started.Subscribe(listener, [=, this](const InputContext&) { heard.push_back(action); });
    }

    std::vector<Action> heard;
};

TEST_F(InputTest, TwoClicksWithinOneFrameAreBothHeard) {
    Listen(Action::Dash);
    // Both clicks are over before the frame is stepped, so looking only at the button's state at
    // that moment would miss them. Each press has to start the action by itself.
    for (int i = 0; i < 2; ++i) {
        Hold(MouseLeft);
        Release(MouseLeft);
    }
    StepFrames();
    EXPECT_THAT(heard, ElementsAre(Action::Dash, Action::Dash));
    EXPECT_TRUE(Input::Devices().WentDown(MouseLeft));
    EXPECT_FALSE(Bound(Action::Dash).IsPressed());

    // WentDown holds for a single frame, so one more step clears it although nothing new was
    // pressed.
    StepFrames();
    EXPECT_FALSE(Input::Devices().WentDown(MouseLeft));
}

TEST_F(InputTest, HeldDirectionsAddUp) {
    struct Case {
        std::vector<Control> keys;
        Vec2 move;
    };
    // Opposite keys cancel out, and two keys for the same direction count once. A diagonal is
    // scaled to length 1: S with Left gives (-1, -1), which divided by the square root of 2 is
    // about (-0.7071, -0.7071).
    for (const auto& [keys, move] : {Case{{KeyW}, {0.f, 1.f}},
                                     {{KeyA, KeyD}, {}},
                                     {{KeyS, KeyLeft}, {-0.7071f, -0.7071f}},
                                     {{KeyW, KeyUp, KeyD}, {0.7071f, 0.7071f}}}) {
        for (Control key : keys) Hold(key);
        StepFrames();
        EXPECT_LT(Distance(Bound(Action::Move).Value(), move), 0.001f) << keys.size() << " keys";
        // Keys left down would add to the sum of the next case.
        for (Control key : keys) Release(key);
    }
}

TEST_F(InputTest, TheDashIsAimedByWhatWasUsedLastButNeverByAFinger) {
    const InputAction& aim = Bound(Action::DashDirection);
    MoveMouse({10.f, 20.f});
    StepFrames();
    EXPECT_EQ(aim.ActiveControl(), MousePosition);

    PushStick(PadRightStick, {0.f, 1.f});
    MoveMouse({11.f, 20.f});
    StepFrames();
    EXPECT_EQ(aim.ActiveControl(), PadRightStick) << "a nudged mouse took the aim from a held stick";

    PushStick(PadRightStick, {});
    // With the stick back at its centre, a mouse button is enough to return the aim to the mouse.
    // The value is the position of the last move, (11, 20), though the press itself moved nothing.
    Press(MouseLeft);
    EXPECT_EQ(aim.Value(), (Vec2{11.f, 20.f}));

    Input::SetOnScreenStick(OnScreenRightStick, {1.f, 0.f});
    // The tap is the newest input of all, yet the aim stays with the on-screen stick.
    Tap({500.f, 100.f});
    EXPECT_EQ(aim.ActiveControl(), OnScreenRightStick);
}

TEST_F(InputTest, OnlyTheFirstFingerIsThePointer) {
    Listen(Action::AltarClick);
    Touch(PointerPhase::Down, {1.f, 1.f}, 4);
    Touch(PointerPhase::Down, {2.f, 2.f}, 5);
    Touch(PointerPhase::Up, {2.f, 2.f}, 5);
    StepFrames();
    // All three touches are reported as pointer events, but finger 5 neither moves the pointer nor
    // starts a second click. Its lifting does not release TouchPress either, because finger 4 is
    // still down.
    EXPECT_EQ(Input::PointerEvents().size(), 3u);
    EXPECT_EQ(Bound(Action::Pointer).Value(), (Vec2{1.f, 1.f}));
    EXPECT_TRUE(Input::Devices().IsDown(TouchPress));
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(InputTest, TheSchemeFollowsTheDeviceButNotOnScreenControls) {
    std::vector<std::string_view> schemes;
    Object::Create("Input").Add<PlayerInput>().controlsChanged.Subscribe(
        listener, [&](PlayerInput& input) { schemes.push_back(input.CurrentControlScheme()); });

    Press(KeyOther);
    Click({5.f, 5.f});
    Hold(PadA);
    Tap({5.f, 5.f});
    Input::SetOnScreenStick(OnScreenLeftStick, {1.f, 0.f});
    Release(PadA);
    StepFrames();
    // A scheme is reported only when it changes: the click after the key adds nothing, and neither
    // do the on-screen stick and the released pad button after the tap.
    EXPECT_THAT(schemes, ElementsAre("Keyboard&Mouse", "Gamepad", "Touch"));
    EXPECT_EQ(Bound(Action::Move).Value(), (Vec2{1.f, 0.f}));
}

TEST_F(InputTest, ANewSceneEnablesEveryActionAndReleasesOnScreenControls) {
    Listen(Action::Dash);
    Bound(Action::Dash).Disable();
    Press(MouseLeft);
    EXPECT_THAT(heard, ElementsAre());

    Input::SetOnScreenStick(OnScreenLeftStick, {1.f, 0.f});
    Scene::Register("Next", [](Scene&) {});
    Scene::Load("Next");
    // The listener from before the load hears the next press, so loading a scene enables the
    // action again without dropping its subscribers.
    StepFrames();
    Press(MouseLeft);
    EXPECT_THAT(heard, ElementsAre(Action::Dash));
    EXPECT_EQ(Bound(Action::Move).Value(), Vec2{});
}

TEST_F(InputTest, ActionsThatShareAControlHearItInOrder) {
    Listen(Action::Pause);
    Listen(Action::Back);
    Press(KeyEscape);
    Press(PadStart);
    // Escape starts both actions, Back first, although Pause was subscribed first: the order does
    // not come from the listeners. PadStart starts Pause alone.
    EXPECT_THAT(heard, ElementsAre(Action::Back, Action::Pause, Action::Pause));
}

TEST_F(InputTest, AGamepadCanBePluggedInAndPulledOutWhileHeld) {
    // Without this hint SDL withholds joystick input while the application has no focused window.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    Window window(WindowMode::Offscreen, "", 64, 64);
    SdlDevices devices(window);
    const auto frame = [&] {
        window.PumpEvents([&](const SDL_Event& event) { devices.Translate(event); });
        StepFrames();
    };

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    frame();
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_TRUE(pad && Input::Devices().IsPresent(Device::Gamepad));

    // A deflection of 3000 out of 32768 is about 9 percent and has to count as rest.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -3000);
    frame();
    EXPECT_EQ(Bound(Action::Move).Value(), Vec2{}) << "drift moves the hero";

    // SDL's vertical axis grows downwards, so its minimum is a stick pushed fully up, which the
    // action reports as +1.
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    frame();
    EXPECT_EQ(Bound(Action::Move).Value(), (Vec2{0.f, 1.f}));

    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    frame();
    EXPECT_TRUE(Bound(Action::ToggleRange).IsPressed());

    // The stick is still pushed and the button still held here. No release will ever come from the
    // pad, so its removal has to clear both.
    SDL_JoystickDetachVirtual(index);
    frame();
    EXPECT_EQ(Bound(Action::Move).Value(), Vec2{});
    EXPECT_FALSE(Input::Devices().AnyPadButtonIsDown() || Input::Devices().IsPresent(Device::Gamepad));
}

/// Keys as the system queues them: a key that goes down while Alt is held carries Alt among its modifiers.
class Keyboard {
public:
    void Down(SDL_Scancode key) { Send(SDL_KEYDOWN, key); }
    void Up(SDL_Scancode key) { Send(SDL_KEYUP, key); }
    void Tap(SDL_Scancode key) {
        Down(key);
        Up(key);
    }

private:
    void Send(Uint32 type, SDL_Scancode key) {
        const bool isAlt = key == SDL_SCANCODE_LALT || key == SDL_SCANCODE_RALT;
        // Alt does not carry itself as a modifier: the flag is cleared before its own key-up is
        // built and set only after its key-down is queued.
        if (isAlt && type == SDL_KEYUP) altHeld = false;
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = key;
        event.key.keysym.sym = SDL_GetKeyFromScancode(key);
        // Either Alt key is reported as the left one, since a single flag stands for both.
        event.key.keysym.mod = altHeld ? KMOD_LALT : KMOD_NONE;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
        if (isAlt && type == SDL_KEYDOWN) altHeld = true;
    }

    bool altHeld = false;
};

TEST_F(InputTest, AltEnterAndF11SwitchToFullscreenAndBackWhileTheGameHearsNeither) {
    Window window(WindowMode::Offscreen, "", 640, 360);
    SdlDevices devices(window);
    Listen(Action::ToggleRange);
    Listen(Action::Pause);
    bool submitted = false;
    bool anyKey = false;
    Input::Action(UiAction::submit).started.Subscribe(listener, [&](const InputContext&) { submitted = true; });
    const auto frame = [&] {
        window.PumpEvents([&](const SDL_Event& event) { devices.Translate(event); });
        StepFrames();
        // AnyKeyWentDown speaks for one frame only, so the answers are gathered over all frames.
        anyKey |= Input::Devices().AnyKeyWentDown();
    };
    Keyboard keys;

    // The title screen goes on at any key, but not at this one.
    keys.Tap(SDL_SCANCODE_F11);
    frame();
    EXPECT_TRUE(window.IsFullscreen());
    keys.Tap(SDL_SCANCODE_F11);
    frame();
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_FALSE(anyKey);

    for (const SDL_Scancode alt : {SDL_SCANCODE_LALT, SDL_SCANCODE_RALT}) {
        keys.Down(alt);
        // Alt is also the key of ToggleRange, yet after a whole frame of holding it the action
        // must not have started, because Enter may still follow.
        frame();
        keys.Tap(SDL_SCANCODE_RETURN);
        frame();
        EXPECT_TRUE(window.IsFullscreen());
        // Everything up to Escape falls into one frame. Alt is up again by then, so Escape must
        // count as an ordinary key and pause the game, once for each Alt key.
        keys.Up(alt);
        keys.Down(alt);
        keys.Tap(SDL_SCANCODE_KP_ENTER);
        keys.Up(alt);
        keys.Tap(SDL_SCANCODE_ESCAPE);  // the pause that comes right after
        frame();
        EXPECT_FALSE(window.IsFullscreen());
    }
    EXPECT_THAT(heard, ElementsAre(Action::Pause, Action::Pause));
    EXPECT_FALSE(submitted);
    EXPECT_FALSE(Bound(Action::ToggleRange).IsPressed());

    // Alone, or with another key, each of them still does its own.
    heard.clear();
    keys.Tap(SDL_SCANCODE_LALT);
    frame();
    keys.Down(SDL_SCANCODE_LALT);
    frame();
    keys.Down(SDL_SCANCODE_W);
    frame();
    // Once W has joined in, the held Alt reaches its action without waiting to be released.
    EXPECT_TRUE(Bound(Action::ToggleRange).IsPressed());
    keys.Up(SDL_SCANCODE_W);
    keys.Up(SDL_SCANCODE_LALT);
    frame();
    EXPECT_THAT(heard, ElementsAre(Action::ToggleRange, Action::ToggleRange));
    keys.Tap(SDL_SCANCODE_RETURN);
    frame();
    EXPECT_TRUE(submitted);
    EXPECT_FALSE(window.IsFullscreen());
}

}  // namespace
}  // namespace engine
