/// What enemies throw.
#pragma once

#include "content/prelude.hpp"

namespace content {

const Template& EnemyShotTemplate();
const Template& LaserTemplate();
const Template& SummoningShotTemplate();

}  // namespace content
