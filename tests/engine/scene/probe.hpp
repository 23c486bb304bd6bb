/// A component that writes down its callbacks and does what a test tells it to.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/scene/loop.hpp"
#include "engine/scene/scene.hpp"
#include "engine/scene/time.hpp"

namespace engine {

using Diary = std::vector<std::string>;

class Probe : public Component {
public:
    explicit Probe(Diary& sharedDiary) : diary(sharedDiary) {}

    void CreateStep() override { Note("create"); }
    void EnableStep() override { Note("enable"); }
    void Prepare() override { Note("prepare"); }
    void PhysicsStep() override { Note("physics"); }
    void FrameStep() override { Note("frame"); }
    void LateStep() override { Note("late"); }
    void DrawStep() override { Note("draw"); }
    void DisableStep() override { Note("disable"); }
    void OnRemoved() override { Note("removed"); }

    // Actions by callback name, spelled as the steps above pass it to Note; a callback without an
    // action is only written down.
    std::map<std::string, std::function<void()>> on;

private:
    void Note(const std::string& callback) {
        // Written before the action runs, since that may throw or destroy the host whose name is
        // needed.
        diary.push_back(Host().Name() + " " + callback);
        if (on.contains(callback)) on[callback]();
    }

    Diary& diary;
};

class SceneTest : public testing::Test {
protected:
    Probe& AddProbe(const char* name) { return Object::Create(name).Add<Probe>(diary); }
    Diary TakeDiary() { return std::exchange(diary, {}); }
    long Count(const std::string& entry) const { return std::ranges::count(diary, entry); }

    // The default of 0.02 s is one physics step, so at normal time scale such a frame runs physics
    // once.
    void Frames(int count, float seconds = 0.02f) {
        for (int i = 0; i < count; ++i) loop.Frame(seconds);
    }

    // Declared before the loop and so destroyed after it, which keeps the diary there for probes
    // that still write while the loop goes down.
    Diary diary;
    Loop loop;
};

}  // namespace engine
