/// The templates of all enemies. A new enemy needs a row in this folder's enemies.cpp, its tuning in enemies.json, an
/// anatomy, and, unless it is a boss, a class with a pool of its own.
#pragma once

#include "content/prelude.hpp"

namespace content {

/// By the name of the enemy's class, such as "EnemyBat". The wave bosses are "BossBrawler", "BossCharge" and
/// "EnemyThavok". Throws for an unknown name.
const Template& EnemyTemplate(std::string_view name);
const std::vector<Template>& AllEnemyTemplates();

/// The pools of enemies, their shots, hints, warning lines and chaos bolts.
void AddEnemyPools(Scene& scene);

}  // namespace content
