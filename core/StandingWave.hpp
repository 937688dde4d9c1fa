#pragma once

#include <vector>

namespace core {

// A chain of unit masses 1 to n as a run loop steps it: every inner mass
// feels f(i) = y(i-1) + y(i+1) - restoring * y(i), point 0 is held (a driven
// end whose amplitude is small against the wave's), and the right end is
// either loose, f(n) = restoring * (y(n-1) - y(n)), or held at point n + 1.
// A pass moves it by one semi-implicit Euler step of dt.
struct SteppedChain {
    int masses = 0;
    double restoring = 2;
    bool looseEnd = true;
    double dt = 0.5;
};

// One of the chain's own standing waves: its shape's eigenvalue, the
// period with which the stepped chain swings in it, and its nodes.
struct StandingWave {
    int mode = 0;              // 1 the fundamental, 2 the first overtone, ...
    double eigen = 0;          // Omega^2 of the chain's equation of motion
    double period = 0;         // time units, as the stepping makes it
    std::vector<double> nodes; // where the shape changes sign, in mass numbers, point 0 left out
};

// The chain's mode-th standing wave: the eigenvalue comes from the chain's
// own recurrence and end condition, the period from the step, for which
// cos(omega dt) = 1 - Omega^2 dt^2 / 2.
StandingWave standingWave(const SteppedChain& chain, int mode);

} // namespace core
