/*
 * Plays generated tones through SDL's dummy driver and checks clips, sources and the log of calls
 * that Audio keeps. Clips are loaded by name from a temporary content folder, a source plays them,
 * and the calls made on it are read back from the log in order. The device, the asset root and the
 * log are shared by the whole program, so the fixture resets the root and the log around each
 * test, and tests that need the device open it themselves.
 */
#include "engine/platform/Audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/platform/Assets.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/AudioSource.h"
#include "tests/platform/TempFolder.h"

namespace {

using eng::Audio;
using eng::AudioClip;
using eng::AudioSource;
using eng::testing::TempFolder;
using Call = Audio::Call;

// A mono 16-bit PCM WAV file of a sine tone.
std::string toneWav(double seconds, double hertz) {
    const uint32_t rate = 22050;
    // The fraction is cut off: 0.15 s gives 3307 samples and 3 s gives 66150.
    const uint32_t samples = static_cast<uint32_t>(seconds * rate);
    std::string wav;
    // WAV numbers are stored low byte first, whatever the machine's own order is.
    auto put32 = [&wav](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&wav](uint16_t v) {
        wav.push_back(static_cast<char>(v));
        wav.push_back(static_cast<char>(v >> 8));
    };
    wav += "RIFF";
    // The size of what follows this field: 36 bytes of header plus two per sample. The 0.15 s tone
    // has 6614 bytes of data, so 6650 is written here.
    put32(36 + samples * 2);
    wav += "WAVEfmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    wav += "data";
    put32(samples * 2);
    for (uint32_t i = 0; i < samples; ++i)
        put16(static_cast<uint16_t>(
            static_cast<int16_t>(12000 * std::sin(2 * M_PI * hertz * i / rate))));
    return wav;
}

class AudioTest : public ::testing::Test {
  protected:
    // The dummy driver is set without overwriting, so a driver already chosen in the environment
    // stays. The log is cleared as well, because the tests count its entries from zero.
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        folder.write("content/sounds/plop.wav", toneWav(0.15, 880));
        folder.write("content/sounds/song.wav", toneWav(3.0, 440));
        // The file exists but its contents can't be decoded, so it loads as a clip and fails at
        // play.
        folder.write("content/sounds/broken.wav", "RIFF this is not a sound");
        previousRoot = eng::Assets::root();
        eng::Assets::setRoot(folder.file("content"));
        Audio::clearPlayedLog();
    }
    void TearDown() override {
        eng::Assets::setRoot(previousRoot);
        Audio::clearPlayedLog();
    }

    TempFolder folder;
    std::string previousRoot;
};

// Loading a name twice gives the same object, not an equal copy.
TEST_F(AudioTest, ClipsAreSharedAndMissingOnesAreNull) {
    auto plop = AudioClip::load("sounds/plop.wav");
    ASSERT_NE(plop, nullptr);
    EXPECT_EQ(AudioClip::load("sounds/plop.wav"), plop);
    EXPECT_FALSE(plop->decoded());  // decoded at first play, not at load
    EXPECT_EQ(AudioClip::load("sounds/none.wav"), nullptr);
}

TEST_F(AudioTest, SourcePlaysPausesResumesAndStops) {
    ASSERT_TRUE(Audio::init()) << "the dummy audio driver should open";
    AudioSource music;
    music.setClip(AudioClip::load("sounds/song.wav"));
    music.setVolume(0.9f);
    EXPECT_FALSE(music.isPlaying());
    music.play();
    EXPECT_TRUE(music.clip()->decoded());
    EXPECT_TRUE(music.isPlaying());
    music.pause();
    EXPECT_FALSE(music.isPlaying());
    EXPECT_TRUE(music.isPaused());
    music.resume();
    EXPECT_TRUE(music.isPlaying());
    music.stop();
    EXPECT_FALSE(music.isPlaying());

    // Each call leaves one entry, in the order made; setting the clip and the volume leaves none.
    const std::vector<Audio::Played> expected = {{"sounds/song.wav", Call::Play},
                                                 {"sounds/song.wav", Call::Pause},
                                                 {"sounds/song.wav", Call::Resume},
                                                 {"sounds/song.wav", Call::Stop}};
    EXPECT_EQ(Audio::playedLog(), expected);
}

// The looping song must still be playing after 40 one-shots, so none of them may take its channel.
TEST_F(AudioTest, OneShotsOverlapWithoutCuttingTheClip) {
    ASSERT_TRUE(Audio::init());
    AudioSource source;
    source.setClip(AudioClip::load("sounds/song.wav"));
    source.setLoop(true);
    source.play();
    auto plop = AudioClip::load("sounds/plop.wav");
    for (int i = 0; i < 40; ++i)
        source.playOneShot(plop);  // more than the first channels
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(Audio::countPlayed("sounds/plop.wav", Call::OneShot), 40);
    EXPECT_EQ(Audio::countPlayed("sounds/song.wav", Call::Play), 1);
    // A null one-shot is not logged: one play and 40 one-shots make the 41 entries.
    source.playOneShot(nullptr);
    EXPECT_EQ(Audio::playedLog().size(), 41u);
}

TEST_F(AudioTest, ShortClipFinishesOnItsOwn) {
    ASSERT_TRUE(Audio::init());
    AudioSource source;
    source.setClip(AudioClip::load("sounds/plop.wav"));
    source.play();
    ASSERT_TRUE(source.isPlaying());
    // The dummy device consumes samples in real time: a 0.15 s clip ends well within 3 s.
    for (int i = 0; i < 300 && source.isPlaying(); ++i)
        SDL_Delay(10);
    EXPECT_FALSE(source.isPlaying());
}

// A song's samples (3 s: long) go a few seconds after it was last heard, paused counting as heard;
// an effect's (0.15 s) stay, ready for the next tap. Either plays again as before.
TEST_F(AudioTest, LongSoundsGiveTheirSamplesBackOnceSilent) {
    ASSERT_TRUE(Audio::init());
    AudioSource music, effects;
    music.setClip(AudioClip::load("sounds/song.wav"));
    effects.setClip(AudioClip::load("sounds/plop.wav"));
    music.play();
    effects.play();
    const auto& song = music.clip();
    const auto& plop = effects.clip();
    ASSERT_TRUE(song->decoded() && plop->decoded());

    // The argument is the present time in seconds, given by hand so that the test need not wait.
    // The song is last seen paused at 30; at 34 it has been silent for 4 s and is kept, at 36 for
    // 6 s and is released. The sweep at 30 matters, since that is where the paused song counts as
    // heard.
    AudioClip::releaseLongSilent(0);
    music.pause();
    AudioClip::releaseLongSilent(30);
    EXPECT_TRUE(song->decoded()) << "a paused song resumes where it was";
    music.stop();
    effects.stop();
    AudioClip::releaseLongSilent(34);
    EXPECT_TRUE(song->decoded()) << "kept a few seconds after it was last heard";
    AudioClip::releaseLongSilent(36);
    EXPECT_FALSE(song->decoded());
    EXPECT_TRUE(plop->decoded()) << "effects stay decoded";
    // The song's data alone takes 132300 bytes in its file, so this limit also shows that its
    // samples left the count.
    EXPECT_LT(AudioClip::decodedBytes(), 64u * 1024);

    music.play();
    EXPECT_TRUE(song->decoded());
    EXPECT_TRUE(music.isPlaying());
    music.stop();
}

TEST_F(AudioTest, GameSoundsDecode) {
    ASSERT_TRUE(Audio::init());
    // These are the game's own sounds, not the generated ones; TearDown puts the former root back.
    eng::Assets::setRoot(std::string(ZV_SOURCE_DIR) + "/content");
    for (const char* name : {"sounds/plop.ogg", "sounds/notificacion.ogg", "sounds/keycalc.ogg",
                             "sounds/musicfail.ogg", "sounds/entradilla.ogg"}) {
        auto clip = AudioClip::load(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_NE(clip->chunk(), nullptr) << name;
    }
}

// A play that makes no sound is still logged, under an empty name when the source has no clip.
// Volumes are kept within 0 to 1, and one that is not a number becomes 0.
TEST_F(AudioTest, BadClipsAndMissingClipsAreSilentButLogged) {
    AudioSource source;
    source.play();  // no clip at all
    source.setClip(AudioClip::load("sounds/broken.wav"));
    ASSERT_NE(source.clip(), nullptr);
    source.play();
    EXPECT_FALSE(source.isPlaying());
    source.setVolume(std::nanf(""));
    EXPECT_EQ(source.volume(), 0.0f);
    source.setVolume(3.0f);
    EXPECT_EQ(source.volume(), 1.0f);
    EXPECT_EQ(Audio::countPlayed("", Call::Play), 1);
    EXPECT_EQ(Audio::countPlayed("sounds/broken.wav", Call::Play), 1);
}

TEST_F(AudioTest, WithoutADeviceEverythingStillWorks) {
    // The device may still be open from an earlier test; it has to be closed for the driver name
    // set below to be tried.
    Audio::shutdown();
    const char* previous = SDL_getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer may not outlive the change of the variable below.
    std::string saved = previous ? previous : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        AudioSource source;
        source.setClip(AudioClip::load("sounds/song.wav"));
        source.play();
        EXPECT_FALSE(Audio::deviceOpen());
        EXPECT_TRUE(source.isPlaying());  // kept by hand: nothing can tell it ended
        source.playOneShot(AudioClip::load("sounds/plop.wav"));
        source.pause();
        EXPECT_FALSE(source.isPlaying());
        source.resume();
        source.stop();
        EXPECT_FALSE(source.isPlaying());
    }
    // Play, one-shot, pause, resume and stop: the log fills just as it does with a device.
    EXPECT_EQ(Audio::playedLog().size(), 5u);
    EXPECT_EQ(Audio::countPlayed("sounds/plop.wav", Call::OneShot), 1);
    // Closed again before the driver is put back, so that the next test to open the device starts
    // afresh with the restored one.
    Audio::shutdown();
    ::setenv("SDL_AUDIODRIVER", saved.empty() ? "dummy" : saved.c_str(), 1);
}

}  // namespace
