/*
 * Keeps the zoom of this process in one file-local variable, and works out a fitting zoom as the
 * smaller size ratio, clamped to the allowed range.
 */
#include "Zoom.hpp"

#include "ZoomOption.hpp"

#include <algorithm>

namespace core::zoom {

namespace {

double current = 1.0;

} // namespace

double factor()
{
    return current;
}

void setFactor(double z)
{
    current = z;
}

double fitting(double width, double height, double fitWidth, double fitHeight)
{
    return std::clamp(std::min(width / fitWidth, height / fitHeight), smallest, largest);
}

} // namespace core::zoom
