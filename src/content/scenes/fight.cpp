#include "content/scenes/fight.hpp"

#include "content/scenes/services.hpp"

namespace content {

void AddFight(Scene& scene) {
    AddServices(scene);
    AddActorPools(scene);
    AddFightCamera(scene);
}

}  // namespace content
