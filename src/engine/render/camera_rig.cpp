/*
 * Follows the target twice, once by its ruled position and once by its drawn one. Place puts the
 * object at the first and hands the difference to the camera as an offset for drawing, so that
 * shaking leaves the object where it is.
 */
#include "engine/render/camera_rig.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/time.hpp"

namespace engine {

void CameraRig::CreateStep() {
    camera = Host().Get<Camera>();
    if (!camera) camera = Host().Add<Camera>();
    Snap();
}

void CameraRig::Snap() {
    // Without a target the offset is taken off here, because Framed adds it again.
    ruled = drawn = {target ? target->Position() : Host().Position() - targetOffset};
    Place();
}

// The stronger shake wins, so many at once do not add up.
void CameraRig::Shake(float strength) { shake = std::max(shake, strength); }

void CameraRig::LateStep() {
    constexpr float shakeFade = 11.f;
    const float step = Time::Delta();
    // Exponential fading gives the same result for one long frame as for two short ones.
    shake *= std::exp(-shakeFade * step);
    if (target) {
        ruled.position = SmoothDamp(ruled.position, target->Position(), ruled.velocity, damping, step);
        drawn.position = SmoothDamp(drawn.position, target->DrawnPosition(), drawn.velocity, damping, step);
    }
    Place();
}

void CameraRig::Place() {
    if (!camera) return;
    // Must come before Framed, which reads the size of the camera's view.
    camera->orthographicSize = orthographicSize;
    Host().SetPosition(Framed(ruled.position));
    const Vec2 jolt = Vec2{std::sin(Time::Now() * 71.f), std::sin(Time::Now() * 53.f)} * shake;
    camera->drawnOffset = Framed(drawn.position) - Host().Position() + jolt;
}

Vec2 CameraRig::Framed(Vec2 followed) const {
    const Vec2 wanted = followed + targetOffset;
    if (!bounds) return wanted;
    const Vec2 room = (bounds->Size() - camera->View().Size()) * 0.5f;
    const Vec2 offset = wanted - bounds->Center();
    // Bounds 40 wide and a view of 30 leave 5 units either way. Where the view is larger than the
    // bounds, it is centred on them.
    const auto limited = [](float value, float limit) { return limit > 0.f ? Clamp(value, -limit, limit) : 0.f; };
    return bounds->Center() + Vec2{limited(offset.x, room.x), limited(offset.y, room.y)};
}

void ImpulseSource::GenerateImpulse() const {
    const Camera* camera = Camera::Main();
    // Does nothing unless the main camera's own object has a rig.
    if (CameraRig* rig = camera ? camera->Host().Get<CameraRig>() : nullptr) rig->Shake(strength);
}

}  // namespace engine
