#pragma once

#include <memory>

#include "engine/ui/RawImage.h"

namespace eng {

class MediaDecoder;
struct VideoFrame;

/// A texture that videos and camera feeds draw into, shown by a raw image. Pictures arrive from
/// any decoder on the main thread; the texture is made and filled only when something draws it,
/// so a screen that is not drawn (offscreen scripts between screenshots) uploads nothing.
///
/// Its size is fixed when made (`width` x `height`; 0 x 0 takes the source's own size); a larger
/// source is scaled down to it by the decoder, a smaller one is kept at its own size and
/// stretched when drawn. The pictures are planar YUV: a renderer that takes such textures (the
/// GPU ones) gets them as they are, others (the software renderer) get 32-bit RGB converted on
/// upload. Freed with the last owner (the raw image and the player).
///
/// On the fixed clock the picture due may not be decoded yet when a frame runs: the texture is
/// then told where it will come from (`setPending`) and waits for it only when it is drawn or
/// read, so that a frame never waits for a decoder that is behind, and every machine still
/// draws the same picture at the same game time.
class RenderTexture : public TextureSource {
  public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// The next picture to show; the frame is marked to be drawn again.
    void setFrame(std::shared_ptr<VideoFrame> frame);
    /// The picture due at `time` comes from `decoder`, which has not decoded that far yet (null:
    /// nothing is pending).
    void setPending(std::shared_ptr<MediaDecoder> decoder, double time);
    /// Takes the pending picture, waiting for its decoder if need be; true if that brought a new
    /// picture.
    bool settle();
    /// The picture shown (settled first).
    const std::shared_ptr<VideoFrame>& frame();
    bool hasPending() const { return pending_ != nullptr; }
    /// How many pictures reached the texture (uploads happen only when drawn).
    long uploads() const { return uploads_; }

    SDL_Texture* currentTexture(SDL_Renderer* renderer) override;

    /// Frees every live texture of this kind (before the renderer goes).
    static void releaseAll();
    /// Live render textures (a new opening must free the one it replaces).
    static int liveCount();

  private:
    void release();
    bool upload();
    int width_, height_;
    std::shared_ptr<VideoFrame> frame_;
    std::shared_ptr<MediaDecoder> pending_;
    double pendingTime_ = 0;
    bool yuvTexture_ = false;  // the renderer takes the pictures as they are
    bool fresh_ = false;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int texW_ = 0, texH_ = 0;
    long uploads_ = 0;
};

}  // namespace eng
