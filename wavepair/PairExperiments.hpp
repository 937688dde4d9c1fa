#pragma once

#include "core/Experiment.hpp"
#include "core/StandingWave.hpp"

#include <vector>

namespace wavepair {

// The standing wave PAARLAB's experiment sets up: the chain's own mode
// between the driven end and the reflector's clamp, at the speed bar's start.
core::StandingWave pairStandingWave();

// PAARLAB's prepared experiments, in the order the menus list them.
const std::vector<core::Experiment>& experiments();

} // namespace wavepair
