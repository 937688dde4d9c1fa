#pragma once

#include <cmath>
#include <numbers>
#include <optional>

namespace core {

// One pulse of the driven end, as a steady hand would make it: a smooth hump
// up from the rest line and back, height * sin^2(pi t / width) for
// 0 <= t <= width in model time, after which the end rests at 0. Upward is
// negative y on the programs' surfaces.
class Pulse {
public:
    static constexpr double height = 1;
    static constexpr double width = 10;

    void start() { elapsed_ = 0; }
    void stop() { elapsed_.reset(); }
    bool active() const { return elapsed_.has_value(); }

    // Where the end stands for the pass about to advance the chain by dt, as
    // the harmonic drive sets it: time first, then the height. None once over.
    std::optional<double> next(double dt)
    {
        if (!elapsed_) {
            return {};
        }
        *elapsed_ += dt;
        if (*elapsed_ >= width) {
            elapsed_.reset();
            return 0.0;
        }
        const double s = std::sin(std::numbers::pi * *elapsed_ / width);
        return -height * s * s;
    }

private:
    std::optional<double> elapsed_;
};

} // namespace core
