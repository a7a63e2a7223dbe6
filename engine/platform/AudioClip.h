#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace eng {

/// A sound from the packaged assets (WAV, Ogg Vorbis or MP3), shared by everything that plays it.
///
/// Loading only checks that the asset exists; the samples are read and decoded the first time
/// the clip is played (so start-up pays nothing for sounds not yet heard). Short effects stay
/// decoded until the last holder lets go, ready at once for the next tap; long sounds (songs, the
/// intro's music) only while they are heard and a few seconds after (releaseLongSilent).
/// Effects and songs are the same type.
class AudioClip {
  public:
    /// The clip for asset `name`, the same object for every caller while one holds it; nullptr,
    /// with a log line, when the asset does not exist.
    static std::shared_ptr<AudioClip> load(const std::string& name);

    explicit AudioClip(std::string name);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The asset name.
    const std::string& name() const { return name_; }

    /// The decoded samples, decoding them now if needed; nullptr when there is no audio device or
    /// the asset cannot be decoded (logged once per clip).
    Mix_Chunk* chunk();

    /// True once the samples are decoded.
    bool decoded() const { return chunk_ != nullptr; }

    /// Frees the samples of every live clip (the device is closing; they would not fit the next
    /// device's format). They are decoded again on the next play.
    static void releaseDecoded();

    /// Frees the samples of the long sounds no channel has played (or held paused) for the last
    /// few seconds of `now` (the game's clock): they are decoded again at their next play. The
    /// host calls it every frame. Main thread.
    static void releaseLongSilent(double now);

    /// Bytes of decoded samples every live clip holds (for the memory report).
    static size_t decodedBytes();

  private:
    void release();

    std::string name_;
    Mix_Chunk* chunk_ = nullptr;
    bool failed_ = false;
    // When a channel last played it, on the game's clock (negative: not yet looked at).
    double heardAt_ = -1;
};

}  // namespace eng
