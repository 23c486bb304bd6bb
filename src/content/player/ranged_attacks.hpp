/// The attacks that shoot.
#pragma once

#include "content/prelude.hpp"

namespace content {

Template ShurikenAttackTemplate();
Template SpearAttackTemplate();
Template FaustGottesAttackTemplate();
Template FlameThrowerAttackTemplate();

}  // namespace content
