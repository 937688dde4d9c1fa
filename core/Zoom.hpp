#pragma once

namespace core::zoom {

// The screen the layouts were designed for, in pixels at 15 twips each.
constexpr int designWidth = 1024;
constexpr int designHeight = 768;

// The zoom of this process: everything shown is scaled by it, as if the
// screen had that many times the pixel density. 1 until set at start-up.
double factor();
void setFactor(double z);

// The zoom that fits a design of fitWidth x fitHeight pixels (by default the
// design screen) into this many pixels: the smaller of the two ratios, kept
// within the zooms that can show the design.
double fitting(double width, double height, double fitWidth = designWidth, double fitHeight = designHeight);

} // namespace core::zoom
