#pragma once

#include "core/Experiment.hpp"
#include "core/StandingWave.hpp"

#include <vector>

namespace chain {

// The standing wave KETTLAB's experiment sets up: the chain's own mode with
// damping off (loose right end) at the step of the speed it chooses.
core::StandingWave chainStandingWave();

// KETTLAB's prepared experiments, in the order the menus list them.
const std::vector<core::Experiment>& experiments();

} // namespace chain
