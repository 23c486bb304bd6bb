/// The tuning of enemies.json: one configuration for each enemy template and each hazard.
#pragma once

#include "content/prelude.hpp"
#include "game/enemies/enemy_configuration.hpp"

namespace content {

void LoadEnemies();

/// By its key in the file.
EnemyConfiguration& ConfigurationOf(std::string_view name);

}  // namespace content
