/// The dangers of the arena, and the warnings that go before them. A warning covers exactly what will hurt.
#pragma once

#include "content/prelude.hpp"

namespace content {

inline constexpr float blastRadius = 2.5f;

/// By these the autopilot finds the warnings that a player sees.
namespace WarningTags {
inline const Symbol spawn{"SpawnWarning"};
inline const Symbol line{"LineWarning"};
inline const Symbol blast{"BlastWarning"};
}  // namespace WarningTags

const Template& EdgeRunnerSpawnerTemplate();
const Template& ExplosionSpawnerTemplate();
/// Falls onto the point where it is placed. No scene has one.
const Template& MeteorTemplate();

const Template& SpawnHintTemplate();
const Template& HintLineTemplate();
/// Where the final boss will end her charge.
const Template& ChargeHintTemplate();

}  // namespace content
