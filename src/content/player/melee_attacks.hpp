/// The attacks that swing or stab.
#pragma once

#include "content/prelude.hpp"

namespace content {

/// Cuts down and up again in every attack.
Template LaserschwertAttackTemplate();
/// Reaps a full circle.
Template ScytheAttackTemplate();
Template RapierAttackTemplate();
/// A head butt with the rapier's numbers. No altar offers it.
Template BullHelmetAttackTemplate();

}  // namespace content
