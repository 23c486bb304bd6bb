/*
 * Runs coroutines on a probe and checks when they resume, what stops them and what becomes of
 * their locals. StartRoutine runs the body at once up to its first wait, and the loop resumes it
 * in later frames until it is stopped or its object is switched off or destroyed.
 */
#include "engine/scene/future.hpp"
#include "engine/scene/probe.hpp"

namespace engine {
namespace {

Routine CountFrames(int* count) {
    while (true) {
        ++*count;
        co_await NextFrame();
    }
}

Routine SetAfter(Wait wait, bool* flag) {
    co_await std::move(wait);
    *flag = true;
}

Routine ThrowLater() {
    co_await NextFrame();
    throw std::runtime_error("inner");
}

Routine CatchFromInner(std::string* caught) {
    try {
        co_await ThrowLater();
    } catch (const std::exception& error) {
        *caught = error.what();
    }
}

Routine SwitchOffHost(Object* host, int* reached) {
    co_await NextFrame();
    // This ends the running routine too, but only at its next wait: the line below still runs, and
    // 2 is never reached.
    host->SetActive(false);
    *reached = 1;
    co_await NextFrame();
    *reached = 2;
}

Routine Receive(Future<int> future, int* received) { *received = co_await future; }

/// Does something when the routine is freed, as one that gives back what it borrowed would.
Routine HoldUntilStopped(std::function<void()> farewell) {
    // A shared_ptr calls its deleter even for a null pointer, so the farewell runs when the
    // routine's locals are destroyed.
    const std::shared_ptr<void> guard(nullptr, [&](void*) { farewell(); });
    co_await Seconds(1000.f);
}

class Routines : public SceneTest {
protected:
    Probe& owner = AddProbe("owner");
};

TEST_F(Routines, RunAtOnceAndThenOnceAFrameUntilStopped) {
    int count = 0;
    RoutineHandle handle;
    owner.on["frame"] = [&] {
        // Started inside a frame step, the routine counts 1 at once and must not be resumed again
        // in that same frame.
        if (count == 0) handle = owner.StartRoutine(CountFrames(&count));
    };
    Frames(3);
    EXPECT_EQ(count, 3);
    handle.Stop();
    Frames(3);
    EXPECT_EQ(count, 3);
}

TEST_F(Routines, OnlyRealWaitsAndConditionsPassInAPause) {
    bool game = false, real = false, condition = false;
    owner.StartRoutine(SetAfter(Seconds(1.f), &game));
    owner.StartRoutine(SetAfter(RealSeconds(1.f), &real));
    owner.StartRoutine(SetAfter(Until([&] { return real; }), &condition));
    Time::SetScale(0.f);
    // 50 frames of 0.02 s are one real second, while game time stands still; the game wait needs
    // another 50 after the pause.
    Frames(50);
    EXPECT_TRUE(real && condition);

    Time::SetScale(1.f);
    Frames(49);
    EXPECT_FALSE(game);
    Frames(1);
    EXPECT_TRUE(game);
}

TEST_F(Routines, EndWithTheirObjectEvenIfItComesBackInTheSameFrame) {
    int count = 0;
    owner.StartRoutine(CountFrames(&count));
    owner.Host().SetActive(false);
    owner.Host().SetActive(true);
    int reached = 0;
    owner.StartRoutine(SwitchOffHost(&owner.Host(), &reached));
    Frames(3);

    EXPECT_EQ(count, 1);
    EXPECT_EQ(reached, 1);
}

TEST_F(Routines, TheLocalsOfAStoppedOneMayStartOthers) {
    int count = 0;
    Probe& leaver = AddProbe("leaver");
    leaver.StartRoutine(HoldUntilStopped([&] {
        // These starts come while a stopped routine is being freed, so whatever holds the routines
        // must bear growing at that moment. With the one started below, 101 are left to count.
        for (int i = 0; i < 100; ++i) owner.StartRoutine(CountFrames(&count));
    }));
    owner.StartRoutine(CountFrames(&count));
    Destroy(leaver.Host());
    Frames(1);
    count = 0;
    Frames(1);

    EXPECT_EQ(count, 101);
}

TEST_F(Routines, AnInnerRoutineThrowsIntoItsCaller) {
    std::string caught;
    owner.StartRoutine(CatchFromInner(&caught));
    Frames(1);
    EXPECT_EQ(caught, "inner");
}

TEST_F(Routines, AFutureReachesOnlyThoseStillThere) {
    Future<int> future;
    int received = 0, orphaned = 0;
    Probe& leaver = AddProbe("leaver");
    owner.StartRoutine(Receive(future, &received));
    leaver.StartRoutine(Receive(future, &orphaned));
    Destroy(leaver.Host());
    Frames(2);
    // The value arrives within this call, without a further frame.
    future.Resolve(7);

    EXPECT_EQ(received, 7);
    EXPECT_EQ(orphaned, 0);
}

}  // namespace
}  // namespace engine
