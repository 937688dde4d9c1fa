/*
 * Finds a place for a window of a given size next to a main window inside a screen area. It tries
 * the four sides of the main window, each clamped into the area, and takes the first that lies
 * fully inside without touching the main window or the other open windows. Failing that, it ranks
 * candidates over the main window, first by the area of controls covered, then by the area of
 * keepClear covered, then by the area of main covered. When even the best candidate covers
 * controls, it narrows the main window so the new window fits at the area's right edge.
 */
#include "WindowPlace.hpp"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace core {

namespace {

double overlap(const ScreenRect& a, const ScreenRect& b)
{
    const double w = std::min(a.right(), b.right()) - std::max(a.left, b.left);
    const double h = std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top);
    // Rectangles that only touch share no area, so windows flush with each other count as clear.
    return w > 0 && h > 0 ? w * h : 0;
}

bool inside(const ScreenRect& r, const ScreenRect& area)
{
    return r.left >= area.left && r.top >= area.top && r.right() <= area.right() && r.bottom() <= area.bottom();
}

// Moved into the area as far as it fits.
ScreenRect clamped(ScreenRect r, const ScreenRect& area)
{
    // With an area spanning 0 to 100, a width of 30 and a left of 90, min gives 70; max then keeps
    // a window wider than the area at the area's left edge.
    r.left = std::max(area.left, std::min(r.left, area.right() - r.width));
    r.top = std::max(area.top, std::min(r.top, area.bottom() - r.height));
    return r;
}

double overlap(const ScreenRect& r, std::span<const ScreenRect> controls)
{
    double sum = 0;
    for (const ScreenRect& c : controls) {
        sum += overlap(r, c);
    }
    return sum;
}

// Over the main window: the places flush with the area's corners, the
// picture's corners and every control's edges, in this order of preference.
std::vector<ScreenRect> placesOver(const ScreenRect& main, const ScreenRect& keepClear,
    std::span<const ScreenRect> controls, double width, double height, const ScreenRect& area)
{
    std::vector<double> lefts{area.right() - width, area.left, keepClear.right() - width, keepClear.left};
    // main.top is added so that a place can line up with the main window's top.
    std::vector<double> tops{area.bottom() - height, area.top, keepClear.bottom() - height, keepClear.top, main.top};
    for (const ScreenRect& c : controls) {
        lefts.insert(lefts.end(), {c.right(), c.left - width});
        tops.insert(tops.end(), {c.bottom(), c.top - height});
    }
    std::vector<ScreenRect> places;
    for (const double top : tops) {
        for (const double left : lefts) {
            places.push_back(clamped({left, top, width, height}, area));
        }
    }
    return places;
}

} // namespace

Placement placeBeside(const ScreenRect& main, const ScreenRect& keepClear, std::span<const ScreenRect> mainControls,
    double width, double height, const ScreenRect& area, std::span<const ScreenRect> others)
{
    std::vector<ScreenRect> controls(mainControls.begin(), mainControls.end());
    controls.insert(controls.end(), others.begin(), others.end());
    // Right, below, left and above, each aligned with the main window's top or left edge.
    const std::array<ScreenRect, 4> beside{{
        {main.right(), main.top, width, height},
        {main.left, main.bottom(), width, height},
        {main.left - width, main.top, width, height},
        {main.left, main.top - height, width, height},
    }};
    for (const ScreenRect& r : beside) {
        // Slid along the main window's edge into the area, it must still not cover it.
        const ScreenRect moved = clamped(r, area);
        // The inside test catches windows that clamping cannot fit, namely those larger than the
        // area.
        if (inside(moved, area) && overlap(moved, main) == 0 && overlap(moved, others) == 0) {
            return {moved, main};
        }
    }
    const std::vector<ScreenRect> places = placesOver(main, keepClear, controls, width, height, area);
    const auto cost = [&](const ScreenRect& r) {
        return std::tuple(overlap(r, controls), overlap(r, keepClear), overlap(r, main));
    };
    // Tuples compare element by element; min_element keeps the first of equal costs, so the
    // earlier place in placesOver wins.
    const auto best = std::min_element(places.begin(), places.end(), [&](const auto& a, const auto& b) {
        return cost(a) < cost(b);
    });
    // A window at least as wide as the area could not fit even with the main window narrowed, so
    // the best place is taken as it is.
    if (overlap(*best, controls) == 0 || width >= area.width) {
        return {*best, main};
    }
    ScreenRect narrowed = main;
    // With an area spanning 0 to 1000, a width of 300 and main.left at 100, the width becomes 600,
    // so the window opens at 700.
    narrowed.width = std::max(0.0, area.right() - width - main.left);
    return {clamped({narrowed.right(), main.top, width, height}, area), narrowed};
}

} // namespace core
