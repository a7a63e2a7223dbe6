/*
 * Linking this test program fails if the library that defines gameLibraryAnchor is left out.
 */
#include <gtest/gtest.h>

namespace zv {
int gameLibraryAnchor();
}

TEST(Build, GameLibraryLinks) { EXPECT_EQ(zv::gameLibraryAnchor(), 0); }
