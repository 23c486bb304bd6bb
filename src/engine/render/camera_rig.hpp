/// Moves the camera on its own object softly after a target.
#pragma once

#include <optional>

#include "engine/render/camera.hpp"

namespace engine {

/// Adds the `Camera` itself when the object has none.
class CameraRig : public Component {
public:
    explicit CameraRig(float orthographicSize = 12.f) : orthographicSize(orthographicSize) {}

    /// Jumps to where it is heading. It does so by itself at the start.
    void Snap();
    /// Jolts the picture by so many world units, for a moment. The rules' view stays where it is.
    void Shake(float strength);

    /// Half the view's height in world units.
    float orthographicSize;
    /// Without a target the camera stays.
    Ref<Object> target;
    /// From the target to the middle of the view.
    Vec2 targetOffset;
    /// About the seconds that it lags behind the target; 0 follows rigidly. The offset does not lag.
    float damping = 0.15f;
    /// The view stays inside, as far as it fits.
    std::optional<Rect> bounds;

private:
    struct Follower {
        Vec2 position;
        Vec2 velocity;
    };

    void CreateStep() override;
    void Prepare() override { Snap(); }
    void LateStep() override;

    void Place();
    Vec2 Framed(Vec2 followed) const;

    Ref<Camera> camera;
    /// One follows the target as the rules see it, the other as it is drawn between physics steps.
    Follower ruled, drawn;
    float shake = 0.f;
};

/// What game code holds to ask for a camera shake.
class ImpulseSource : public Component {
public:
    explicit ImpulseSource(float strength = 0.25f) : strength(strength) {}

    void GenerateImpulse() const;

    float strength;
};

}  // namespace engine
