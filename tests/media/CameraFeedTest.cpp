#include <gtest/gtest.h>

#include "engine/platform/CameraFeed.h"
#include "engine/platform/Device.h"
#include "tests/media/HeldClip.h"
#include "tests/media/TestClips.h"
#include "tests/ui/UiFixture.h"

namespace {

struct FeedFixture : ::testing::Test {
    zvtest::UiFixture ui;
    void SetUp() override { ASSERT_TRUE(zvtest::TestClips::get().ok()); }
    void TearDown() override { eng::CameraFeed::clearFileCamera(); }
    void frames(eng::CameraFeed& feed, int n) {
        for (int i = 0; i < n; ++i) {
            ui.frame();
            eng::CameraFeed::updateAll(ui.engine.time().time(), true);
        }
        (void)feed;
    }
};

// A video file stands in for the rear camera: listed first, not front-facing, the default; it
// reports the rotation and mirroring it was given, its requested size until the first picture,
// then the picture's own size.
TEST_F(FeedFixture, FileCameraIsTheDefaultRearCameraWithItsReportedOrientation) {
    eng::CameraFeed::useFileCamera(zvtest::TestClips::get().camera720p(), 90, true);
    const auto devices = eng::CameraFeed::devices();
    ASSERT_FALSE(devices.empty());
    EXPECT_FALSE(devices.front().isFrontFacing);
    EXPECT_EQ(eng::CameraFeed::defaultDevice(), devices.front().name);
    EXPECT_EQ(eng::CameraFeed::authorization(), eng::CameraFeed::Authorization::Granted);

    eng::CameraFeed feed(eng::CameraFeed::defaultDevice(), 1080, 1920);
    EXPECT_EQ(feed.width(), 1080);
    EXPECT_EQ(feed.height(), 1920) << "never a height of 0 before the first picture";
    feed.play();
    frames(feed, 3);
    ASSERT_TRUE(feed.hasPicture());
    EXPECT_EQ(feed.width(), 1280);
    EXPECT_EQ(feed.height(), 720);
    EXPECT_TRUE(feed.videoVerticallyMirrored());
    EXPECT_EQ(feed.videoRotationAngle(), 90);
    // The file loops: a live feed never ends.
    frames(feed, 45);
    EXPECT_TRUE(feed.isPlaying());
    EXPECT_GT(feed.pictures(), 5);
}

// A file camera whose first picture is slow to come holds no frame up on the fixed clock, and
// reports the file's picture size from its first frame, decoded or not, so that the camera
// screen is laid out the same on every machine.
TEST_F(FeedFixture, SlowFileCameraHoldsNoFrameAndReportsTheFilesSize) {
    zvtest::HeldClip held(zvtest::TestClips::get().camera720p(),
                          zvtest::TestClips::get().folder() + "/held_camera.webm");
    ASSERT_TRUE(held.ok());
    eng::CameraFeed::useFileCamera(zvtest::TestClips::get().folder() + "/held_camera.webm", 0,
                                   false);
    eng::CameraFeed feed(eng::CameraFeed::defaultDevice(), 1080, 1920);
    feed.play();
    frames(feed, 12);
    EXPECT_EQ(feed.width(), 1280);
    EXPECT_EQ(feed.height(), 720);
    EXPECT_FALSE(feed.didUpdateThisFrame()) << "no picture could be decoded yet";
    held.release();
    EXPECT_TRUE(feed.hasPicture());
    feed.stop();
}

// "--camera none" is a device without any camera; without it the V4L2 devices are listed, none
// of them front-facing (a machine without a camera lists none, and nothing fails).
TEST_F(FeedFixture, DeviceListWithoutCamerasAndV4l2Devices) {
    eng::CameraFeed::useFileCamera("none", 0, false);
    EXPECT_TRUE(eng::CameraFeed::devices().empty());
    EXPECT_EQ(eng::CameraFeed::defaultDevice(), "");
    eng::CameraFeed::clearFileCamera();
    for (const auto& d : eng::CameraFeed::devices()) {
        EXPECT_FALSE(d.name.empty());
        EXPECT_FALSE(d.isFrontFacing);
    }
}

// One device, one feed: a new feed of the same camera takes it over, and losing the focus lets
// go of it until the focus returns.
TEST_F(FeedFixture, NewFeedTakesTheDeviceOverAndFocusLossReleasesIt) {
    eng::CameraFeed::useFileCamera(zvtest::TestClips::get().camera720p(), 0, false);
    auto first = std::make_unique<eng::CameraFeed>(eng::CameraFeed::defaultDevice(), 640, 480);
    first->play();
    frames(*first, 4);
    eng::Device::notifyFocus(false);
    const long before = first->pictures();
    frames(*first, 9);
    EXPECT_EQ(first->pictures(), before) << "released while away";
    eng::Device::notifyFocus(true);
    frames(*first, 9);
    EXPECT_GT(first->pictures(), before) << "taken again on coming back";
    eng::CameraFeed second(eng::CameraFeed::defaultDevice(), 640, 480);
    second.play();
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(second.isPlaying());
    first.reset();
    frames(second, 2);
    EXPECT_TRUE(second.hasPicture());
}

}  // namespace
