/// A teleport that costs stamina: towards the pointer, or along a flick of the second stick. It passes through
/// anything.
#pragma once

#include <optional>

#include "engine/input/input_action.hpp"
#include "engine/render/line_renderer.hpp"
#include "game/prelude.hpp"

namespace game {

class Dash final : public Component {
public:
    static constexpr int staminaCost = 5;

    void EnableStep() override;
    void Prepare() override;
    void FrameStep() override;
    void DisableStep() override;

    /// An object with a line renderer.
    Template dashLineRenderer;
    /// Where the dash starts from. It has to lie on the own object's origin, which is what lands on the target.
    Ref<Object> center;
    /// Has to remove itself.
    Template arrivalParticles;
    Ref<InputAction> dashDirectionInput;
    Ref<InputAction> dashExecutionInput;
    Ref<InputAction> flickAction;
    /// A flick fires once at this deflection, and again only after the stick has come back to the lower one.
    float flickThreshold = 0.5f;
    float returnThreshold = 0.2f;

private:
    void ReadDirection();
    void WatchForFlick();
    void AttemptDash();
    Vec2 PointerTarget() const;
    Vec2 FlickTarget() const;
    void DrawDashLine(Vec2 start, Vec2 end);
    static Routine FadeLine(Ref<LineRenderer> line);

    /// Makes the length of a dash follow the strength of the flick.
    bool adaptiveDashActive = false;
    Vec2 dashDirection;
    std::optional<Control> dashDirectionActiveControl;
    bool dashReady = true;
    Vec2 flickDirection;
    float flickMagnitude = 0.f;
};

}  // namespace game
