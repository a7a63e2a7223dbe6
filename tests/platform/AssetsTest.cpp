/*
 * Checks how asset names become files under a root folder, and which names are refused. Each test
 * gets a temporary folder with one sound inside the root and one file just outside it. The root is
 * shared by the whole program, so it is saved before the test and put back after.
 */
#include "engine/platform/Assets.h"

#include <gtest/gtest.h>

#include "tests/platform/TempFolder.h"

namespace {

using eng::Assets;
using eng::testing::TempFolder;

class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The length is given because the text holds zero bytes: four letters and two zeros make
        // the 6 bytes read back below.
        folder.write("content/sounds/plop.wav", std::string("RIFF\0\0", 6));
        folder.write("secret.txt", "outside");
        previousRoot = Assets::root();
        Assets::setRoot(folder.file("content"));
    }
    void TearDown() override { Assets::setRoot(previousRoot); }
    TempFolder folder;
    std::string previousRoot;
};

TEST_F(AssetsTest, ReadsAssetsByName) {
    EXPECT_EQ(Assets::root(), folder.file("content/"));
    EXPECT_EQ(Assets::path("sounds/plop.wav"), folder.file("content/sounds/plop.wav"));
    EXPECT_TRUE(Assets::exists("sounds/plop.wav"));
    auto bytes = Assets::readAll("sounds/plop.wav");
    ASSERT_TRUE(bytes.has_value());
    EXPECT_EQ(bytes->size(), 6u);
    EXPECT_EQ((*bytes)[0], 'R');
}

TEST_F(AssetsTest, MissingOrEscapingNamesGiveNothing) {
    // secret.txt does exist beside the root, so the names that climb to it are refused for the
    // climb, not for a missing file.
    const char* refused[] = {"sounds/missing.wav",
                             "",
                             "../secret.txt",
                             "sounds/../../secret.txt",
                             "/etc/passwd",
                             "sounds\\..\\..\\secret.txt",
                             ".."};
    for (const char* name : refused) {
        EXPECT_FALSE(Assets::exists(name)) << name;
        EXPECT_EQ(Assets::readAll(name), std::nullopt) << name;
    }
    // Two dots within a longer part of the name are not a step up.
    EXPECT_TRUE(Assets::isSafeName("a/..b/c..d"));
}

}  // namespace
