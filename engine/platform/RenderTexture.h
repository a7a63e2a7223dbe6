#pragma once

#include <memory>

#include "engine/ui/RawImage.h"

namespace eng {

struct VideoFrame;

/// A texture that videos and camera feeds draw into, shown by a raw image. Pictures arrive from
/// any decoder on the main thread; the texture is made and filled only when something draws it,
/// so a screen that is not drawn (offscreen scripts between screenshots) uploads nothing.
///
/// Its size is fixed when made (`width` x `height`, 32-bit ARGB; 0 x 0 takes the source's own
/// size); a larger source is scaled down to it by the decoder, a smaller one is kept at its own
/// size and stretched when drawn. Freed with the last owner (the raw image and the player).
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
    const std::shared_ptr<VideoFrame>& frame() const { return frame_; }
    /// How many pictures reached the texture (uploads happen only when drawn).
    long uploads() const { return uploads_; }

    SDL_Texture* currentTexture(SDL_Renderer* renderer) override;

    /// Frees every live texture of this kind (before the renderer goes).
    static void releaseAll();
    /// Live render textures (a new opening must free the one it replaces).
    static int liveCount();

  private:
    void release();
    int width_, height_;
    std::shared_ptr<VideoFrame> frame_;
    bool fresh_ = false;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    int texW_ = 0, texH_ = 0;
    long uploads_ = 0;
};

}  // namespace eng
