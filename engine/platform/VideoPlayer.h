#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {

class MediaDecoder;
class RenderTexture;

/// Plays a clip (an asset such as "video/weather.webm") into a render texture that a raw image
/// shows. Decoding runs on a worker ahead of the game; every frame shows the picture due at the
/// clip time, which is the game time since `Play`, so on the fixed clock a script sees the same
/// frames on every machine whatever the clip's frame rate. A frame never waits long for the
/// worker: see `Update`.
///
/// When the clip has shown its last frame the player stops and calls its end listeners on the
/// main thread. A missing or broken clip leaves a log line naming it and ends at once the same
/// way: a screen waiting for the end is never stranded.
class VideoPlayer : public BehaviourOf<VideoPlayer> {
  public:
    static constexpr const char* kTypeName = "VideoPlayer";
    using EndListener = std::function<void(VideoPlayer&)>;
    using ListenerId = uint64_t;

    /// The clip played by `Play` (an asset name).
    std::string clip;

    VideoPlayer();
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    void setClip(std::string asset) { clip = std::move(asset); }
    /// Where the pictures go; without one, `Play` makes a texture of the clip's own size.
    void setTargetTexture(std::shared_ptr<RenderTexture> target);
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }

    /// Plays the clip from its start (again, if it was playing).
    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    /// Seconds of the clip shown now.
    double clipTime() const;

    /// Called on the main thread when the clip reaches its end (or cannot be played).
    ListenerId addEndListener(EndListener listener);
    void removeEndListener(ListenerId id);
    size_t endListenerCount() const { return listeners_.size(); }

    void Update() override;
    /// Hidden with its screen, a playing clip stops and lets its decoding go (see the .cpp).
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void finish();
    // Lets go of the decoder, the texture keeping the picture due now.
    void dropDecoder();
    std::shared_ptr<RenderTexture> target_;
    std::shared_ptr<MediaDecoder> decoder_;
    bool playing_ = false;
    double start_ = 0;
    struct Listener {
        ListenerId id;
        EndListener call;
    };
    std::vector<Listener> listeners_;
    ListenerId lastId_ = 0;
};

}  // namespace eng
