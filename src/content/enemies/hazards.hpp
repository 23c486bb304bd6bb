/// The dangers of the arena, and the warnings that go before them. A warning covers exactly what will hurt.
#pragma once

#include "content/prelude.hpp"

namespace content {

const Template& EdgeRunnerSpawnerTemplate();
const Template& ExplosionSpawnerTemplate();
/// Falls onto the point where it is placed. No scene has one.
const Template& MeteorTemplate();

const Template& SpawnHintTemplate();
const Template& HintLineTemplate();
/// Where the final boss will end her charge.
const Template& ChargeHintTemplate();

}  // namespace content
