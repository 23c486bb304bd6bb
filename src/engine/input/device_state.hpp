/// The present value of every control, and which buttons went down in this frame.
#pragma once

#include <array>
#include <bitset>

#include "engine/core/vec2.hpp"
#include "engine/input/control.hpp"

namespace engine {

class DeviceState {
public:
    Vec2 Value(Control control) const { return values[Index(control)]; }
    bool IsDown(Control button) const { return Value(button).x > 0.f; }
    /// Also true for a button that was released again within the frame.
    bool WentDown(Control button) const { return wentDown[Index(button)]; }
    bool IsPresent(Device device) const { return present[static_cast<std::size_t>(device)]; }

    bool AnyKeyWentDown() const;
    /// Real buttons and triggers only: a pushed stick does not count. A tap within this frame does.
    bool AnyPadButtonIsDown() const;

    void BeginFrame() { wentDown.reset(); }
    void Set(Control control, Vec2 value);
    void SetPresent(Device device, bool isPresent) { present[static_cast<std::size_t>(device)] = isPresent; }

private:
    static std::size_t Index(Control control) { return static_cast<std::size_t>(control); }

    std::array<Vec2, controlCount> values{};
    std::bitset<controlCount> wentDown;
    std::bitset<static_cast<std::size_t>(Device::OnScreen) + 1> present;
};

}  // namespace engine
