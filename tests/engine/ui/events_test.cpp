/*
 * Sends mouse, touch and key input through the engine fixture and checks which events reach the
 * controls, in which order, and what ends up selected. Four buttons on one canvas each carry a
 * witness that writes what it hears into a shared list, and Heard hands that list over and empties
 * it. A bare Touch or Hold needs frames to be stepped before its result can be read.
 */
#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/document.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/on_screen.hpp"
#include "engine/ui/slider.hpp"
#include "support/engine_fixture.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Notes = std::vector<std::string>;

class Witness : public UiHandler {
public:
    explicit Witness(Notes& notes) : notes(notes) {}

    void OnPointerEnter(const UiEvent&) override { Note("enter"); }
    void OnPointerExit(const UiEvent&) override { Note("exit"); }
    void OnSelect(const UiEvent&) override { Note("select"); }
    void OnDeselect(const UiEvent&) override { Note("deselect"); }
    void Note(const std::string& what) { notes.push_back(what + ' ' + Host().Name()); }

private:
    Notes& notes;
};

// Stands before the fixture among the bases of UiEvents, so the notes are built before the engine
// and outlive it, and witnesses can write for as long as it runs.
struct Notebook {
    Notes notes;
};

/// Buttons in two rows, A B over C D.
class UiEvents : public testing::Test, public Notebook, public support::EngineFixture {
protected:
    // The members below are set up before this body runs, so the first frame already sees the
    // canvas and its buttons.
    UiEvents() : EngineFixture({.width = 1920, .height = 1080}) { StepFrames(); }

    Button& AddButton(Object& parent, const char* name, Vec2 at) {
        Object& object = AddRect(parent, name, Placement::CenteredAt(Anchor::bottomLeft, at, {200, 80})).Host();
        Witness& witness = object.Add<Witness>(notes);
        Button& button = object.Add<Button>();
        // Clicks go into the same list as the handler calls, so that their order among them can be
        // checked.
        button.onClick.Subscribe(witness, [&witness] { witness.Note("click"); });
        return button;
    }

    Notes Heard() { return std::exchange(notes, {}); }
    static std::string SelectedName() { return EventSystem::Selected() ? EventSystem::Selected()->Name() : ""; }

    // y grows upwards, so A and B at 500 lie over C and D at 400; with a height of 80 the rows
    // leave a gap of 20.
    static constexpr Vec2 atA{200, 500}, atB{500, 500}, atC{200, 400}, atD{500, 400};
    Canvas& canvas = Object::Create("Canvas").Add<Canvas>();
    Button &a = AddButton(canvas.Host(), "A", atA), &b = AddButton(canvas.Host(), "B", atB);
    Button &c = AddButton(canvas.Host(), "C", atC), &d = AddButton(canvas.Host(), "D", atD);
};

TEST_F(UiEvents, SelectingRaisesDeselectThenSelectAtOnce) {
    EventSystem::Select(&a.Host());
    EventSystem::Select(&a.Host());
    EventSystem::Select(&b.Host());
    EXPECT_THAT(Heard(), ElementsAre("select A", "deselect A", "select B"));
}

TEST_F(UiEvents, AClickNeedsPressAndReleaseOnTheSameUncoveredControl) {
    Tap(atA);
    // A lifted finger points at nothing, so the tap ends with an exit, while the selection stays.
    EXPECT_THAT(Heard(), ElementsAre("enter A", "select A", "click A", "exit A"));

    Touch(PointerPhase::Down, atA);
    Touch(PointerPhase::Up, atB);
    StepFrames();
    // A is still selected from the tap, so the press brings no select, and the release elsewhere
    // neither clicks nor selects B.
    EXPECT_THAT(Heard(), ElementsAre("enter A", "exit A", "enter B", "exit B"));

    Canvas& cover = Object::Create("Cover").Add<Canvas>(1);
    AddRect(cover.Host(), "Scrim").blocksPointer = true;
    Click(atA);
    EXPECT_THAT(Heard(), IsEmpty());
    cover.receivesPointer = false;
    Click(atA);
    EXPECT_THAT(Heard(), ElementsAre("enter A", "click A"));
}

TEST_F(UiEvents, DirectionsLeadToNeighboursAndRecoverALostSelection) {
    Press(Control::KeyDown);
    EXPECT_EQ(SelectedName(), "") << "a screen that nothing was on yet selects its own first control";
    EventSystem::Select(&a.Host());

    // The second step right finds no neighbour and stays on B.
    const std::pair<Control, const char*> walk[] = {{Control::KeyRight, "B"}, {Control::KeyRight, "B"},
                                                    {Control::PadDown, "D"},  {Control::KeyA, "C"},
                                                    {Control::KeyW, "A"},     {Control::KeyDown, "C"}};
    for (const auto& [key, expected] : walk) {
        Press(key);
        EXPECT_EQ(SelectedName(), expected);
    }
    for (const auto& [key, expected] : {std::pair{Control::KeyUp, "A"}, {Control::KeyDown, "C"}}) {
        // Both happen before a frame is stepped, so the press has to count although the key is up
        // again by then.
        Hold(key);
        Release(key);
        StepFrames(2);
        EXPECT_EQ(SelectedName(), expected) << "a tap within one frame";
    }

    Heard();
    // C is the selected control here, so its end leaves nothing selected.
    DestroyImmediate(c.Host());
    Press(Control::KeyEnter);
    EXPECT_THAT(Heard(), ElementsAre("select A")) << "the press that finds a control does not work it";
}

TEST_F(UiEvents, TheMouseAndTheKeysHandTheOneLightToEachOther) {
    EventSystem::Select(&a.Host());
    MoveMouse(atD);
    StepFrames();
    EXPECT_THAT(Heard(), ElementsAre("select A", "enter D", "deselect A"));

    Press(Control::KeyUp);
    Step(0.5f);
    // The keys start from the control under the mouse: D is selected first, and the step up then
    // leads to B, though the mouse still rests on D.
    EXPECT_THAT(Heard(), ElementsAre("exit D", "select D", "deselect D", "select B"));

    // As when a screen selects its first control, a moment after the mouse has stopped on another.
    MoveMouse(atC);
    StepFrames();
    EventSystem::Select(&a.Host());
    EXPECT_THAT(Heard(), ElementsAre("enter C", "deselect B", "exit C", "select A"));
    // The mouse has not left C, so a click works there although C has already heard its exit.
    Click(atC);
    EXPECT_THAT(Heard(), testing::Contains("click C"));
}

TEST_F(UiEvents, ThePressThatOpensAScreenNeverPressesAButtonOnIt) {
    InputAction& open = Input::DefineAction("Open", {Control::KeyEnter, Control::MouseLeft, Control::TouchPress});
    open.started.Subscribe(listener, [&](const InputContext&) {
        canvas.Host().SetActive(true);
        EventSystem::Select(&a.Host());
    });

    const std::function<void()> presses[] = {[&] { Press(Control::KeyEnter); }, [&] { Click(atA); }, [&] { Tap(atA); }};
    for (const auto& press : presses) {
        canvas.Host().SetActive(false);
        // The first press runs the action that shows the canvas and selects A; only the second may
        // click.
        press();
        EXPECT_THAT(Heard(), testing::Not(testing::Contains("click A")));
        press();
        EXPECT_THAT(Heard(), testing::Contains("click A"));
    }
}

TEST_F(UiEvents, ADirectionHeldSinceTheFightLeavesAMenuAlone) {
    canvas.Host().SetActive(false);
    Hold(Control::KeyS);
    StepFrames();
    canvas.Host().SetActive(true);
    EventSystem::Select(&a.Host());
    // A second is long enough for a held direction to repeat, and S would lead from A to C.
    Step(1.f);
    EXPECT_EQ(SelectedName(), "A");
}

TEST_F(UiEvents, WhatComesUpWhenPlayStopsTakesNoPressUntilThePointersHaveRested) {
    const std::function<void()> presses[] = {[&] { Click(atA); }, [&] { Tap(atA); }};
    for (const auto& press : presses) {
        Time::SetScale(1.f);
        StepFrames();
        Time::SetScale(0.f);
        StepFrames();
        Heard();
        // Presses 0.3 s apart each begin the rest anew, so after four of them A still takes none.
        // The further 0.3 s below makes about 0.6 s since the last press, which is enough.
        for (int mashed = 0; mashed < 4; ++mashed) {
            press();
            Step(0.3f);
        }
        EXPECT_THAT(Heard(), testing::Not(testing::Contains("click A")));
        Step(0.3f);
        press();
        EXPECT_THAT(Heard(), testing::Contains("click A"));
    }
    // Here play resumes before the pointers have rested, which has to lift the block at once.
    Time::SetScale(1.f);
    StepFrames();
    Time::SetScale(0.f);
    StepFrames();
    Time::SetScale(1.f);
    StepFrames();
    Tap(atA);
    EXPECT_THAT(Heard(), testing::Contains("click A")) << "play goes on, and the thumbs work at once";
}

TEST_F(UiEvents, ASliderRepeatsItsStepsAndFollowsADragPastItsEnds) {
    UiRect& row = AddRect(canvas.Host(), "Row", Placement::At(Anchor::bottomLeft, {}, {1000, 100}));
    auto& slider = row.Host().Add<Slider>();
    // The track covers x from 600 to 1000, so a press at 900 gives (900 - 600) / 400 = 0.75, and a
    // drag to 1500 is held at 1.
    slider.track = AddRect(row.Host(), "Track", Placement::Fill({.left = 600}));
    StepFrames();

    Click({100, 50});
    EXPECT_EQ(slider.Value(), 0.f) << "a press on the label only selects";
    Hold(Control::KeyRight);
    Step(0.3f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.05f);
    Step(0.3f);
    // The first 0.3 s brought one step of 0.05; the key then repeats and adds two more.
    EXPECT_FLOAT_EQ(slider.Value(), 0.15f);
    Release(Control::KeyRight);

    Touch(PointerPhase::Down, {900, 50});
    StepFrames();
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    Touch(PointerPhase::Move, {1500, 700});
    StepFrames();
    EXPECT_EQ(slider.Value(), 1.f);
}

TEST_F(UiEvents, EachStickKeepsToItsOwnFingerAndLetsGoWhenHidden) {
    const auto addStick = [&](Control control, Vec2 corner) -> OnScreenJoystick& {
        Object& zone = AddRect(canvas.Host(), "Zone", Placement::At(corner, {}, {800, 300})).Host();
        auto& stick = zone.Add<OnScreenJoystick>(control);
        stick.base = AddRect(zone, "Base", Placement::Sized({200, 200}));
        return stick;
    };
    OnScreenJoystick& left = addStick(Control::OnScreenLeftStick, Anchor::bottomLeft);
    addStick(Control::OnScreenRightStick, Anchor::bottomRight);

    Touch(PointerPhase::Down, {100, 100}, 0);
    Touch(PointerPhase::Down, {1500, 100}, 1);
    Touch(PointerPhase::Move, {150, 100}, 0);
    Touch(PointerPhase::Move, {1500, 900}, 1);
    // A third finger in the left zone must change nothing while the first holds the stick.
    Touch(PointerPhase::Down, {300, 200}, 2);
    Touch(PointerPhase::Up, {300, 200}, 2);
    StepFrames();
    // The base is 200 wide, so a move of 50 is half of its half width; the other finger moves 800
    // up and is capped at 1.
    EXPECT_EQ(Input::Devices().Value(Control::OnScreenLeftStick), (Vec2{0.5f, 0}));
    EXPECT_EQ(Input::Devices().Value(Control::OnScreenRightStick), (Vec2{0, 1}));
    EXPECT_EQ(left.base->ScreenRect().Center(), (Vec2{100, 100}));

    canvas.Host().SetActive(false);
    canvas.Host().SetActive(true);
    // Finger 0 was never lifted, but the stick let go of it when hidden, so this move counts for
    // nothing.
    Touch(PointerPhase::Move, {200, 100}, 0);
    StepFrames();
    EXPECT_EQ(Input::Devices().Value(Control::OnScreenLeftStick), Vec2{});
    EXPECT_EQ(left.base->anchoredPosition, left.home);
}

TEST_F(UiEvents, ADocumentIsQueriedClickedAndClearedThroughTheCanvas) {
    Object& owner = Object::Create("Panel");
    Element& root = owner.Add<Document>().Root();
    Element& list = root.AddBox("List");
    Element& ready = list.AddButton("Ready", "Ready");
    ready.Clicked().Subscribe(listener, [&] { notes.push_back("clicked"); });
    ready.detached.Subscribe(listener, [&] { notes.push_back("detached"); });
    list.pointerEnter.Subscribe(listener, [&](Vec2 at) { notes.push_back(at == Vec2{10, 12} ? "entered" : "astray"); });
    StepFrames();

    EXPECT_EQ(root.Query("Ready"), &ready);
    // The document measures y from the top: 1080 - 1068 = 12, the point that the list reports.
    Click({10, 1068});
    list.Clear();
    EXPECT_THAT(Heard(), ElementsAre("entered", "clicked", "detached"));
    EXPECT_EQ(root.Query("Ready"), nullptr);

    // The Ref shows that the elements go when the object that carries their document is destroyed.
    const Ref<Element> formerRoot = root;
    Destroy(owner);
    StepFrames(2);
    EXPECT_FALSE(formerRoot);
}

}  // namespace
}  // namespace engine
