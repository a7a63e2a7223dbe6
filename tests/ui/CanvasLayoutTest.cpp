/*
 * Checks the two calculations that place the interface on a screen: the canvas scale for a screen
 * size, and the rectangle an element takes inside its parent. Both run from tables of cases worked
 * out by hand, with no window or scene needed. A last test sets the edge offsets directly and
 * checks both the values read back and the resulting rectangle.
 */
#include <gtest/gtest.h>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace {

struct ScaleCase {
    float width, height, match, expected;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

// The expected scale is (width / 1080)^(1 - match) * (height / 1920)^match, so match 0 follows the
// width alone and match 1 the height alone. For 2160 x 1920 at 0.5 the ratios are 2 and 1, which
// gives the square root of 2.
TEST_P(CanvasScale, LogSpaceBlendOfWidthAndHeight) {
    eng::CanvasScaler s;
    s.setMatchWidthOrHeight(GetParam().match);
    EXPECT_NEAR(s.scaleFor({GetParam().width, GetParam().height}), GetParam().expected, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasScale,
                         ::testing::Values(ScaleCase{1080, 1920, 0, 1},
                                           ScaleCase{540, 960, 0, 0.5f},
                                           ScaleCase{540, 960, 1, 0.5f},
                                           // A tablet: wider than the phone's 9:16.
                                           ScaleCase{1536, 2048, 0, 1536.0f / 1080},
                                           ScaleCase{1536, 2048, 1, 2048.0f / 1920},
                                           // Half way in log space is the geometric mean.
                                           ScaleCase{2160, 1920, 0.5f, 1.41421356f}));

// Rectangles are written as lower corner, then size, with y growing upwards: the top bar, 168
// high, starts at 1920 - 168 = 1752.
struct AnchorCase {
    const char* name;
    eng::Vec2 anchorMin, anchorMax, pivot, pos, size;
    eng::Rect expected;
};

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

// The size is the anchors' span of the parent plus the size delta, and the position places the
// pivot relative to the anchors. For "inset stretch" the size is 1080 - 40 by 1920 - 20, the pivot
// lands at (540, 950), and taking off half the size gives the corner (20, 0).
TEST_P(Anchors, RectInsideParent) {
    const auto& c = GetParam();
    eng::RectTransform rt;
    rt.setAnchors(c.anchorMin, c.anchorMax);
    rt.setPivot(c.pivot);
    rt.setAnchoredPosition(c.pos);
    rt.setSizeDelta(c.size);
    const eng::Rect parent{{0, 0}, {1080, 1920}};
    EXPECT_EQ(rt.computeRect(parent), c.expected) << c.name;
}

// Test names come from the index because the case names contain spaces, which GoogleTest does not
// accept there.
INSTANTIATE_TEST_SUITE_P(
    Table, Anchors,
    ::testing::Values(
        AnchorCase{"centred box",
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0},
                   {200, 100},
                   {{440, 910}, {200, 100}}},
        AnchorCase{"stretched full screen",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, 0},
                   {0, 0},
                   {{0, 0}, {1080, 1920}}},
        AnchorCase{
            "top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 168}, {{0, 1752}, {1080, 168}}},
        AnchorCase{"hidden 1347 below",
                   {0, 0},
                   {1, 0},
                   {0.5f, 0},
                   {0, -1347},
                   {0, 400},
                   {{0, -1347}, {1080, 400}}},
        AnchorCase{"inset stretch",
                   {0, 0},
                   {1, 1},
                   {0.5f, 0.5f},
                   {0, -10},
                   {-40, -20},
                   {{20, 0}, {1040, 1900}}}),
    [](const auto& info) { return std::to_string(info.index); });

// Both offsets are read back after both are set, so the second call must leave the first corner
// alone. The corners land at (10, -2000) and (1070, -80), which makes the size 1060 by 1920.
TEST(Anchors, EdgeOffsetsMoveOneCornerOnly) {
    eng::RectTransform rt;
    rt.setAnchors({0, 0}, {1, 1});
    rt.setOffsetMin({10, -2000});
    rt.setOffsetMax({-10, -2000});
    EXPECT_EQ(rt.offsetMin(), eng::Vec2(10, -2000));
    EXPECT_EQ(rt.offsetMax(), eng::Vec2(-10, -2000));
    const eng::Rect r = rt.computeRect({{0, 0}, {1080, 1920}});
    EXPECT_EQ(r, (eng::Rect{{10, -2000}, {1060, 1920}})) << "the panel rests 2000 units below";
}

}  // namespace
