#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Assets.h"
#include "engine/platform/MediaDecoder.h"
#include "engine/platform/MediaModule.h"
#include "engine/platform/RenderTexture.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "tests/media/HeldClip.h"
#include "tests/media/TestClips.h"
#include "tests/ui/UiFixture.h"

namespace {

// Lines the engine wrote to the debug log while a test ran.
struct LogCapture {
    static std::vector<std::string>& lines() {
        static std::vector<std::string> l;
        return l;
    }
    SDL_LogOutputFunction old = nullptr;
    void* oldData = nullptr;
    LogCapture() {
        lines().clear();
        SDL_LogGetOutputFunction(&old, &oldData);
        SDL_LogSetOutputFunction(
            [](void*, int, SDL_LogPriority, const char* m) { lines().push_back(m); }, nullptr);
    }
    ~LogCapture() { SDL_LogSetOutputFunction(old, oldData); }
    bool mentions(const std::string& s) const {
        for (auto& l : lines())
            if (l.find(s) != std::string::npos) return true;
        return false;
    }
};

// The colour channel that dominates the middle pixel of the picture shown.
char dominant(eng::RenderTexture& t) {
    const auto& f = t.frame();
    if (!f) return '-';
    const uint32_t p = f->argbAt(f->width / 2, f->height / 2);
    const int r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    if (r > 150 && g < 90 && b < 90) return 'r';
    if (b > 150 && r < 90 && g < 90) return 'b';
    return '?';
}

struct PlayerFixture : ::testing::Test {
    zvtest::UiFixture ui;
    eng::VideoPlayer* player = nullptr;
    int ended = 0;
    double endedAt = -1;

    void SetUp() override {
        ASSERT_TRUE(zvtest::TestClips::get().ok()) << "ffmpeg could not make the test clips";
        eng::Assets::setRoot(zvtest::TestClips::get().folder());
        player = &ui.canvas->createChild("Video").addComponent<eng::VideoPlayer>();
        player->addEndListener([this](eng::VideoPlayer&) {
            ++ended;
            endedAt = ui.engine.time().time();
        });
    }
    void TearDown() override { eng::Assets::setRoot(ZV_CONTENT_DIR); }
};

// Clip time is game time since Play: on the 30 fps clock the 10 fps clip shows red for its first
// half second, blue for the second, and ends once, on the first frame after its length.
TEST_F(PlayerFixture, ShowsThePictureDueAtTheGameTimeSincePlayAndEndsOnce) {
    auto target = std::make_shared<eng::RenderTexture>(32, 24);
    player->setTargetTexture(target);
    player->setClip("red_blue.webm");
    ui.frame();
    const double start = ui.engine.time().time();
    player->Play();
    struct Step {
        int frames;
        char colour;
    };
    // Frames after Play (each 1/30 s): 0 -> t 0, 14 -> t 0.47, 16 -> t 0.53, 28 -> t 0.93.
    const std::vector<Step> steps = {{1, 'r'}, {13, 'r'}, {2, 'b'}, {12, 'b'}};
    int run = 0;
    for (const Step& s : steps) {
        for (int i = 0; i < s.frames; ++i)
            ui.frame();
        run += s.frames;
        EXPECT_EQ(dominant(*target), s.colour) << "after " << run << " frames";
        EXPECT_EQ(target->frame()->width, 32) << "scaled to the target's size";
        EXPECT_EQ(ended, 0);
    }
    for (int i = 0; i < 10; ++i)
        ui.frame();
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(endedAt - start, 1.0, 0.05);
    EXPECT_FALSE(player->isPlaying());
    // Playing again starts from the start and ends again.
    player->Play();
    ui.frame();
    EXPECT_EQ(dominant(*target), 'r');
    for (int i = 0; i < 40; ++i)
        ui.frame();
    EXPECT_EQ(ended, 2);
}

// A clip that is missing, broken or named outside the content folder ends cleanly at once with
// a log line that names it; nothing hangs and nothing is shown.
TEST_F(PlayerFixture, ClipThatCannotBePlayedEndsAtOnceWithALogLine) {
    std::ofstream(zvtest::TestClips::get().folder() + "/broken.webm") << "not a video at all";
    for (const std::string clip : {"nothing_here.webm", "broken.webm", "../red_blue.webm"}) {
        SCOPED_TRACE(clip);
        LogCapture log;
        ended = 0;
        player->setClip(clip);
        player->Play();
        for (int i = 0; i < 3 && ended == 0; ++i)
            ui.frame();
        EXPECT_EQ(ended, 1);
        EXPECT_TRUE(log.mentions(clip)) << "the log names the clip";
        EXPECT_EQ(player->targetTexture()->frame(), nullptr);
    }
}

// A decoder that is slow to give its first picture (here it reads the clip through a pipe that
// holds back everything after the file's header) does not hold the frames up on the fixed clock;
// once the pictures come, what is drawn is the picture due at that game time, and the clip ends
// when it would have anyway: the same on a slow machine as on a fast one.
TEST_F(PlayerFixture, SlowFirstPictureHoldsNoFrameAndTheDrawnPictureIsTheOneDue) {
    zvtest::HeldClip held(zvtest::TestClips::get().camera720p(),
                          zvtest::TestClips::get().folder() + "/held.webm");
    ASSERT_TRUE(held.ok());
    auto target = std::make_shared<eng::RenderTexture>(0, 0);
    player->setTargetTexture(target);
    player->setClip("held.webm");
    ui.frame();
    const double start = ui.engine.time().time();
    player->Play();
    // 0.6 s of game time without a single picture decoded: the frames went on.
    for (int i = 0; i < 18; ++i)
        ui.frame();
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(target->hasPending());
    EXPECT_EQ(ended, 0);
    // The pictures come; drawing now shows the one due at 0.6 s (10 a second), not the first.
    held.release();
    ASSERT_NE(target->frame(), nullptr);
    EXPECT_NEAR(target->frame()->time, 0.6, 1e-3);
    EXPECT_EQ(target->frame()->width, 1280) << "the clip's own size";
    EXPECT_NE(target->currentTexture(ui.backend.renderer()), nullptr);
    for (int i = 0; i < 20 && ended == 0; ++i)
        ui.frame();
    EXPECT_EQ(ended, 1);
    EXPECT_NEAR(endedAt - start, 1.0, 0.05);
}

// A file plays through the clips' media module; a device input (FFmpeg's synthetic source
// stands in for a camera here) needs libavdevice too, which only the devices' module loads.
TEST(MediaModules, AFileNeedsTheClipsModuleAndADeviceTheDevicesOne) {
    ASSERT_TRUE(zvtest::TestClips::get().ok());
    using Kind = eng::MediaModule::Kind;
    struct Caso {
        const char* what;
        eng::MediaDecoder::Options options;
        Kind kind;
    };
    eng::MediaDecoder::Options file, device;
    file.url = zvtest::TestClips::get().twoColours();
    device.url = "color=c=red:s=64x48:r=10:d=0.5";
    device.inputFormat = "lavfi";
    for (const Caso& c : {Caso{"file", file, Kind::Clips}, Caso{"device", device, Kind::Devices}}) {
        SCOPED_TRACE(c.what);
        eng::MediaDecoder decoder(c.options);
        const auto picture = decoder.settledFrameAt(0.1);
        ASSERT_NE(picture, nullptr) << decoder.error();
        const uint32_t p = picture->argbAt(32, 24);
        EXPECT_GT((p >> 16) & 255, 150u) << std::hex << p << ": red";
        EXPECT_TRUE(eng::MediaModule::loaded(c.kind));
        if (c.kind == Kind::Clips) {
            EXPECT_FALSE(eng::MediaModule::loaded(Kind::Devices)) << "no device played yet";
        }
    }
}

// A listener removed before the end is not called; the others are.
TEST_F(PlayerFixture, RemovedEndListenerIsNotCalled) {
    int other = 0;
    const auto id = player->addEndListener([&](eng::VideoPlayer&) { ++other; });
    player->removeEndListener(id);
    player->setClip("red_blue.webm");
    player->Play();
    for (int i = 0; i < 40; ++i)
        ui.frame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(other, 0);
}

// The texture a raw image shows is made and filled only when drawn, and freed with its owners.
TEST_F(PlayerFixture, TextureFilledWhenDrawnAndFreedWithItsOwners) {
    const int before = eng::RenderTexture::liveCount();
    {
        ui.ui.setDrawOnDemand(true);  // as offscreen scripts draw: only for screenshots
        auto target = std::make_shared<eng::RenderTexture>(64, 48);
        auto& raw = ui.canvas->createChild("Raw").addComponent<eng::RawImage>();
        raw.setSource(target);
        player->setTargetTexture(target);
        player->setClip("red_blue.webm");
        player->Play();
        ui.frame();
        const long drawn = target->uploads();
        for (int i = 0; i < 8; ++i)
            ui.frame();
        EXPECT_EQ(target->uploads(), drawn) << "new pictures, but nothing drawn on demand";
        EXPECT_NE(target->currentTexture(ui.backend.renderer()), nullptr);
        EXPECT_EQ(target->uploads(), drawn + 1);
        EXPECT_NE(target->currentTexture(ui.backend.renderer()), nullptr);
        EXPECT_EQ(target->uploads(), drawn + 1) << "the same picture is not uploaded twice";
        raw.setSource(nullptr);
        player->setTargetTexture(nullptr);
        EXPECT_EQ(eng::RenderTexture::liveCount(), before + 1) << "the test still holds it";
    }
    EXPECT_EQ(eng::RenderTexture::liveCount(), before);
}

}  // namespace
