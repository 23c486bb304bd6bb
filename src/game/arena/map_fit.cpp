/*
 * The side length is read when `Prepare` runs, so `MapManager::mapSideLength` must be set by then;
 * a later change does not resize these objects.
 */
#include "game/arena/map_fit.hpp"

#include "engine/physics/collider.hpp"
#include "game/services/map_manager.hpp"

namespace game {

void MapBorder::Prepare() {
    if (auto* box = Host().Get<BoxCollider>()) box->SetSize(Vec2::All(MapManager::mapSideLength));
}

void MapSized::Prepare() { Host().SetLocalScale(Vec2::All(MapManager::mapSideLength + offset)); }

}  // namespace game
