/*
 * Checks the unit conversions behind the layout: twips per pixel and how they change with the
 * global zoom factor, the zoom that fits a window to the design size, and numbers as text with a
 * German comma.
 */
#include "core/DecimalText.hpp"
#include "core/Twips.hpp"
#include "core/Zoom.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace twips = core::twips;
namespace zoom = core::zoom;

TEST(Units, TwipsAreFifteenPerPixelAt96DpiAndShrinkWithTheZoom)
{
    EXPECT_EQ(twips::perPixel(twips::standardDpi), 15.0);
    EXPECT_EQ(twips::toPixels(14899.2, 15.0), 993);
    // The zoom factor is global, so it is set back to 1 at the end for the tests that follow.
    zoom::setFactor(2.0);
    EXPECT_EQ(twips::perPixel(twips::standardDpi), 7.5);
    zoom::setFactor(1.0);
}

TEST(Units, TheDesignFitsByItsTighterSideWithinTheZoomRange)
{
    struct Row {
        double width, height, fitWidth, fitHeight, zoom;
    };
    // The zoom is the smaller of the two ratios: 1920/1024 = 1.875 against 1080/768 = 1.40625, so
    // 1.40625 is chosen. Results outside the range are clamped to 0.25 and 8.
    const Row rows[] = {
        {1920, 1080, 1024, 768, 1.40625}, {1280, 1024, 1024, 768, 1.25},
        {1490, 745, 993.28, 744.96, 745 / 744.96}, // a window and its design size
        {100, 100, 1024, 768, 0.25},               // no smaller than the zoom range
        {20000, 20000, 1024, 768, 8},              // nor larger
    };
    for (const Row& r : rows) {
        EXPECT_EQ(zoom::fitting(r.width, r.height, r.fitWidth, r.fitHeight), r.zoom) << r.width << "x" << r.height;
    }
}

TEST(Units, NumbersShowWithTheGermanComma)
{
    const std::pair<double, const char*> cases[] = {{25.0, "25"}, {4.3, "4,3"}, {0.05, "0,05"}, {-0.1, "-0,1"},
        {-0.0, "0"}, {1234.5, "1234,5"}, {std::floor(100 * 0.15 + 0.05) / 100, "0,15"}};
    for (const auto& [value, shown] : cases) {
        EXPECT_EQ(core::decimalText(value), shown) << value;
    }
}
