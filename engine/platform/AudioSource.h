#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/platform/AudioClip.h"

namespace eng {

/// A speaker: plays its own clip (play, pause, resume, stop) and any number of overlapping
/// one-shots, all at its volume.
///
/// Without an audio device every call is accepted and recorded in Audio's played log; the
/// source then counts as playing from play() until pause() or stop(), since no mixer can tell
/// when the clip ends. Main thread only.
class AudioSource {
  public:
    AudioSource() = default;
    /// Stops everything the source is playing.
    ~AudioSource();
    AudioSource(AudioSource&& other) noexcept;
    AudioSource& operator=(AudioSource&& other) noexcept;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// The clip play() starts. Changing it does not stop the clip already playing.
    void setClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }

    /// Volume from 0 (silent) to 1 (full), clamped; applies at once to everything playing.
    void setVolume(float volume);
    float volume() const { return volume_; }

    /// Whether play() repeats the clip until stopped; takes effect at the next play().
    void setLoop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    /// Plays the clip from its start, replacing the source's clip if it was playing or paused.
    /// One-shots go on.
    void play();

    /// Pauses the clip and the one-shots where they are.
    void pause();

    /// Continues what pause() paused.
    void resume();

    /// Stops the clip and the one-shots.
    void stop();

    /// True while the source's own clip is playing (not paused, not finished, not stopped).
    bool isPlaying() const;

    /// True between pause() and resume(), play() or stop().
    bool isPaused() const { return paused_; }

    /// Plays `clip` once on a free channel, over whatever is playing; it neither cuts nor is
    /// cut by the source's own clip or earlier one-shots.
    void playOneShot(const std::shared_ptr<AudioClip>& clip);

  private:
    struct Voice {
        int channel = -1;
        uint64_t token = 0;
        std::shared_ptr<AudioClip> clip;  // keeps the samples alive while they play
    };

    bool owns(const Voice& voice) const;
    void halt(Voice& voice);
    void forgetFinishedOneShots();
    const std::string& clipName() const;

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
    bool silentPlaying_ = false;  // play state kept by hand when there is no device
    Voice main_;
    std::vector<Voice> oneShots_;
};

}  // namespace eng
