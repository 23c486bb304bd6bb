/// The floating numbers, dressed so that they can be read in a crowded fight.
#pragma once

#include "content/prelude.hpp"

namespace content {

void BuildDamageNumber(Object& number);
void BuildXpNumber(Object& number);

}  // namespace content
