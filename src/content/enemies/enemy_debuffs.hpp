/// The debuffs that an enemy can suffer, with their durations and their looks, and the chaos bolt.
#pragma once

#include "content/enemies/anatomy.hpp"

namespace content {

/// The controller, and the debuffs that nobody is spared.
void AddDebuffs(Object& enemy, const Anatomy& anatomy, float size);
/// Knock-back and stun, which bosses do without. Comes after `AddDebuffs`.
void AddStaggerDebuffs(Object& enemy, const Anatomy& anatomy);

const Template& ChaosBoltTemplate();

}  // namespace content
