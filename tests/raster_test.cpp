/*
 * Tests `core::Raster` with GoogleTest. A dot is held back until `drawHeldDot` or `settleHeldDot`,
 * and erasing a held dot in place leaves no change. Changed rectangles are clipped to the raster,
 * merged per moving dot or across a slack, and turned into repaint rows of a scaled grid.
 */
#include "core/Raster.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint32_t white = 0xffffffff;
constexpr std::uint32_t black = 0xff000000;

long blackPixels(const core::Raster& r)
{
    // The width is cast to long before multiplying, so the pixel count is a long product.
    return std::count(r.pixels(), r.pixels() + static_cast<long>(r.width()) * r.height(), black);
}

} // namespace

TEST(Raster, ADotIsRoundAndHeldBackUntilDrawn)
{
    core::Raster r(40, 30, white);
    r.dot(10.0, 10.0, 5, black);
    EXPECT_EQ(blackPixels(r), 0);
    r.drawHeldDot();
    // A dot of size 5 at x = 10 reaches column 8 but not column 13.
    EXPECT_EQ(r.pixels()[(10 * 40) + 8], black);
    EXPECT_EQ(r.pixels()[(10 * 40) + 13], white);
    EXPECT_GT(blackPixels(r), 15);
    EXPECT_LT(blackPixels(r), 25); // a 5 x 5 square would be 25
}

TEST(Raster, ADotErasedInPlaceChangesNothing)
{
    core::Raster r(40, 30, white);
    r.dot(10.0, 10.0, 3, black);
    r.dot(10.0, 10.0, 3, white);
    // A black dot followed by a white one at the same spot settles to nothing, and no change is
    // recorded.
    EXPECT_FALSE(r.settleHeldDot());
    EXPECT_FALSE(r.hasChanges());
    // A dot at x = 1e30 lies off the raster and leaves nothing to settle.
    r.dot(1e30, 0.0, 3, black);
    EXPECT_FALSE(r.settleHeldDot());
}

TEST(Raster, ChangesAreRepaintedInRowsOfTheLogicalGrid)
{
    core::Raster r(200, 200, white);
    r.changed({10, 40, 2, 2});
    r.changed({100, 5, 2, 2});
    r.changed({300, 5, 2, 2}); // beyond the surface
    // The rectangle at x = 300 lies outside the 200-pixel raster and is dropped. With a factor of
    // 2, the other two give one row from logical x 5 (10 / 2) to 50 (100 / 2).
    const auto rows = r.takeRepaintRows(2.0, 100, 100);
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(rows[0].left, 5);
    EXPECT_EQ(rows[0].right(), 50);
    EXPECT_EQ(rows[0].top, 0);
    EXPECT_EQ(rows[0].bottom(), 31);
    EXPECT_FALSE(r.hasChanges());
}

TEST(Raster, ADotMovedInTwoPassesIsOneChangedRectangle)
{
    core::Raster r(200, 100, white);
    const auto pass = [&r](double from, double to) {
        r.dot(20.0, from, 6, white);
        r.dot(20.0, to, 6, black);
        r.dot(120.0, from, 6, white);
        r.dot(120.0, to, 6, black);
        r.settleHeldDot();
    };
    pass(50.0, 52.0);
    pass(52.0, 54.0);
    const auto rects = r.takeChangedRects();
    ASSERT_EQ(rects.size(), 2U);
    // The dot at x 20 with size 6 starts at 20 - 3 = 17. Its moves from y 50 to 54 stay within one
    // rectangle from 47 to 56.
    EXPECT_EQ(rects[0].left, 17);
    EXPECT_EQ(rects[0].top, 47);
    EXPECT_EQ(rects[0].bottom(), 56);
    EXPECT_EQ(rects[1].left, 117);
    EXPECT_FALSE(r.hasChanges());

    // With a slack of more pixels than lie between them, the two go in one.
    pass(54.0, 56.0);
    // A slack of 2000 pixels exceeds the gap between the dots at x 20 and 120, so the two
    // rectangles merge, spanning 17 to 122.
    const auto joined = r.takeChangedRects(100L * 20);
    ASSERT_EQ(joined.size(), 1U);
    EXPECT_EQ(joined[0].left, 17);
    EXPECT_EQ(joined[0].right(), 122);
}

TEST(Raster, ChangedRectanglesStayWithinTheRaster)
{
    core::Raster r(40, 30, white);
    r.changed({-5, 25, 10, 10});
    r.changed({50, 0, 4, 4});
    const auto rects = r.takeChangedRects();
    ASSERT_EQ(rects.size(), 1U);
    // The first rectangle is clipped to the raster: x -5..4 becomes 0..4 (width 5), and y 25..34
    // becomes 25..29 (height 5) on a raster 30 rows high. The second lies wholly outside and is
    // dropped.
    EXPECT_EQ(rects[0].left, 0);
    EXPECT_EQ(rects[0].width, 5);
    EXPECT_EQ(rects[0].top, 25);
    EXPECT_EQ(rects[0].height, 5);
}
