/*
 * Choose the spawn points and then start the shared simulation, which converts those points in
 * place and so must come second.
 */
#include "game/arena/fluids.hpp"

#include "game/services/map_manager.hpp"

namespace game::Fluids {

BorderSpawnPoints::BorderSpawnPoints() {
    const float low = MapManager::minBound() - 1.f, high = MapManager::maxBound() + 1.f;
    // The upper end is left out: from -5 to 5 an edge gets ten points, -5 to 4.
    for (float t = low; t < high; ++t) push_back({.position = {low, t}});
    for (float t = low; t < high; ++t) push_back({.position = {high, t}});
    for (float t = low; t < high; ++t) push_back({.position = {t, high}});
    for (float t = low; t < high; ++t) push_back({.position = {t, low}});
}

void BorderFluid::Prepare() {
    _spawns = BorderSpawnPoints();
    FluidBase::Prepare();
}

void CharacterFluid::Prepare() {
    _spawns = {FluidSpawn{}};
    FluidBase::Prepare();
}

}  // namespace game::Fluids
