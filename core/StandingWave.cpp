#include "StandingWave.hpp"

#include <cmath>
#include <numbers>

namespace core {

namespace {

// The displacements 0 to n + 1 of a shape with eigenvalue lambda, from
// y(0) = 0 and y(1) = 1 through the inner masses' equation
// -lambda y(i) = y(i-1) + y(i+1) - restoring y(i).
std::vector<double> shape(const SteppedChain& chain, double lambda)
{
    std::vector<double> y(static_cast<std::size_t>(chain.masses) + 2);
    y[1] = 1;
    for (std::size_t i = 1; i + 1 < y.size(); ++i) {
        y[i + 1] = (chain.restoring - lambda) * y[i] - y[i - 1];
    }
    return y;
}

// What the right end's equation leaves over for a shape: zero exactly at an
// eigenvalue.
double endResidual(const SteppedChain& chain, double lambda)
{
    const std::vector<double> y = shape(chain, lambda);
    const auto n = static_cast<std::size_t>(chain.masses);
    if (chain.looseEnd) {
        return chain.restoring * (y[n - 1] - y[n]) + lambda * y[n];
    }
    return y[n + 1];
}

} // namespace

StandingWave standingWave(const SteppedChain& chain, int mode)
{
    // The eigenvalues lie in restoring -+ 2; scanned in the angle k of
    // lambda = restoring - 2 cos k, they stand about pi / n apart.
    const auto lambdaAt = [&chain](double k) {
        return chain.restoring - 2 * std::cos(k);
    };
    const int steps = 64 * chain.masses;
    const double dk = std::numbers::pi / steps;
    int found = 0;
    double low = 0;
    double high = 0;
    for (int s = 0; s < steps && found < mode; ++s) {
        low = lambdaAt(s * dk);
        high = lambdaAt((s + 1) * dk);
        if ((endResidual(chain, low) < 0) != (endResidual(chain, high) < 0)) {
            ++found;
        }
    }
    const bool lowNegative = endResidual(chain, low) < 0;
    for (int halving = 0; halving < 100; ++halving) {
        const double middle = (low + high) / 2;
        ((endResidual(chain, middle) < 0) == lowNegative ? low : high) = middle;
    }
    StandingWave wave{.mode = mode, .eigen = (low + high) / 2};
    const double omega = std::acos(1 - wave.eigen * chain.dt * chain.dt / 2) / chain.dt;
    wave.period = 2 * std::numbers::pi / omega;
    const std::vector<double> y = shape(chain, wave.eigen);
    for (int i = 1; i <= chain.masses; ++i) {
        const double a = y[static_cast<std::size_t>(i)];
        const double b = y[static_cast<std::size_t>(i) + 1];
        if (a == 0) {
            wave.nodes.push_back(i);
        } else if (i < chain.masses && b != 0 && (a < 0) != (b < 0)) {
            wave.nodes.push_back(i + a / (a - b));
        }
    }
    if (!chain.looseEnd) {
        wave.nodes.push_back(chain.masses + 1);
    }
    return wave;
}

} // namespace core
