/// How a pilot's wishes become device input. Nothing else of the autopilot reaches into the game.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/input_event.hpp"
#include "engine/ui/selectable.hpp"
#include "sim/options.hpp"

namespace sim {

using engine::Vec2;

class Hands {
public:
    static std::unique_ptr<Hands> For(DeviceChoice device);
    virtual ~Hands() = default;

    /// Call before anything else in each frame: lets go of what was only tapped.
    void BeginFrame();

    /// How many directions the device can steer in.
    virtual int Headings() const = 0;
    /// Holds until the next call. Zero lets go.
    virtual void Steer(Vec2 heading) = 0;
    /// A dash of full length from that place in the world.
    virtual void Dash(Vec2 from, Vec2 direction) = 0;

    /// One move towards pressing the control: the press itself, or a step of the selection.
    virtual void Work(engine::Selectable& control) = 0;
    virtual void PressAnyKey() = 0;

protected:
    void InNextFrame(const engine::InputEvent& event) { nextFrame.push_back(event); }
    void Tap(engine::Control button);

private:
    std::vector<engine::InputEvent> nextFrame;
};

}  // namespace sim
