#pragma once

#include <span>

namespace core {

// A rectangle on the screen, in any one unit.
struct ScreenRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
    bool operator==(const ScreenRect&) const = default;
};

// Where a window opens next to the main window, and the main window's
// rectangle after it made room for it, if it had to.
struct Placement {
    ScreenRect window;
    ScreenRect main;
};

// Where a window of the given size opens next to a main window, inside the
// screen's free area, so that it covers none of the main window's controls:
// right of it, below it, left of it or above it, the first of these with
// room, aligned with the main window's edge where it can be. Without room
// there it lies over the main window where it covers no control and least of
// `keepClear`, the main window's picture. Where even that is impossible the
// main window makes room: it is narrowed so that the window fits at its
// right. Any window that opens beside the main window is placed by this;
// `others`, the windows already open beside it, it leaves clear as controls.
Placement placeBeside(const ScreenRect& main, const ScreenRect& keepClear, std::span<const ScreenRect> controls,
    double width, double height, const ScreenRect& area, std::span<const ScreenRect> others = {});

} // namespace core
