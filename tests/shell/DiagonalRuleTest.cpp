#include <gtest/gtest.h>

#include <cmath>

#include "shell/DiagonalRule.h"

namespace {

using Platform = eng::Device::Platform;

struct Screen {
    const char* what;
    int width, height;
    float dpi;
    Platform platform;
    float match;  // 1 follows the height, 0 the width
};

// Phones keep the phone's width on screen; tablets, from 7.0 inches on Android and 7.8 on iOS,
// keep its height. A screen that cannot tell its dpi counts as a tablet.
const Screen kScreens[] = {
    {"Android, no dpi", 1080, 1920, 0, Platform::Android, 1},
    {"iOS, no dpi", 1242, 2688, 0, Platform::IOS, 1},
    {"desktop window, no dpi", 540, 960, 0, Platform::Desktop, 0},
    {"7.5-inch Android tablet", 1200, 1920, 301.9f, Platform::Android, 1},
    {"7.5-inch iOS tablet", 1200, 1920, 301.9f, Platform::IOS, 0},
    {"iPad mini, 7.9 inches", 1536, 2048, 324, Platform::IOS, 1},
    {"Android just over 7.0 inches", 1680, 2240, 399, Platform::Android, 1},
    {"Android just under 7.0 inches", 1680, 2240, 401, Platform::Android, 0},
    {"iOS just over 7.8 inches", 1680, 2240, 358, Platform::IOS, 1},
    {"iOS just under 7.8 inches", 1680, 2240, 360, Platform::IOS, 0},
    {"6.1-inch iPhone", 1170, 2532, 460, Platform::IOS, 0},
    {"6.4-inch Android phone", 1080, 2340, 403, Platform::Android, 0},
    {"10-inch Android tablet", 1600, 2560, 302, Platform::Android, 1},
};

class DiagonalRule : public ::testing::TestWithParam<Screen> {};

TEST_P(DiagonalRule, MatchesHeightOnTabletsOnly) {
    const Screen& s = GetParam();
    const float diagonal = zv::DiagonalEnPulgadas(s.width, s.height, s.dpi);
    EXPECT_EQ(zv::MatchPorDiagonal(diagonal, s.platform), s.match)
        << s.what << ": " << diagonal << " inches";
}

INSTANTIATE_TEST_SUITE_P(Screens, DiagonalRule, ::testing::ValuesIn(kScreens));

TEST(DiagonalRuleSize, IsTheScreensDiagonalInInches) {
    EXPECT_NEAR(zv::DiagonalEnPulgadas(1200, 1920, 301.9f), 7.5f, 0.01f);
    EXPECT_FLOAT_EQ(zv::DiagonalEnPulgadas(300, 400, 100), 5.0f);
    EXPECT_TRUE(std::isinf(zv::DiagonalEnPulgadas(1080, 1920, 0)));
    // A broken dpi report is no smaller than none at all.
    EXPECT_TRUE(std::isinf(zv::DiagonalEnPulgadas(1080, 1920, -1)));
    EXPECT_TRUE(std::isinf(zv::DiagonalEnPulgadas(0, 0, 0)));
}

}  // namespace
