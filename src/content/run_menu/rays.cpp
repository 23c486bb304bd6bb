/*
 * Adds a picture of rays, blended additively, and keeps it turning.
 */
#include "content/run_menu/rays.hpp"

namespace content {
namespace {

class Turn : public Component {
public:
    explicit Turn(float degreesPerSecond) : speed(degreesPerSecond) {}

private:
    // Taken from the clock and not summed up frame by frame, so that halos of equal speed stand at
    // the same angle whenever they were made.
    void DrawStep() override { Host().SetLocalRotation(Time::RealNow() * speed); }

    float speed;
};

}  // namespace

void AddRays(Object& parent, const Placement& placement, Color color, float degreesPerSecond) {
    Image& rays = AddImage(parent, "Rays", placement, "run_menu/rays", color);
    rays.additive = 1.f;
    rays.Host().Add<Turn>(degreesPerSecond);
}

}  // namespace content
