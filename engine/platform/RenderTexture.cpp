/*
 * Holds the latest decoded picture and copies it into an SDL texture only when currentTexture() is
 * called. setFrame() and setPending() just store what to show and mark the frame dirty; settle()
 * turns a pending request into a picture by way of setFrame(). currentTexture() settles first,
 * remakes the texture if the renderer or picture size has changed, and uploads if `fresh_` is set.
 * Objects register themselves in one shared list, so releaseAll() can free their textures while
 * the objects live on and rebuild at the next draw.
 */
#include "engine/platform/RenderTexture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

#include "engine/core/FrameDirty.h"
#include "engine/platform/MediaDecoder.h"

namespace eng {

namespace {
// Main thread only, like every texture.
std::vector<RenderTexture*>& live() {
    static std::vector<RenderTexture*> list;
    return list;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)) {
    live().push_back(this);
}

RenderTexture::~RenderTexture() {
    release();
    auto& l = live();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

// Drops only the SDL side and keeps the picture. Clearing `owner_` makes the next currentTexture()
// build a new texture, and `fresh_` makes sure it gets filled.
void RenderTexture::release() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
    fresh_ = frame_ != nullptr;
}

void RenderTexture::releaseAll() {
    for (RenderTexture* t : live())
        t->release();
}

int RenderTexture::liveCount() {
    return static_cast<int>(live().size());
}

// A null or already shown picture causes neither a redraw nor an upload. Of several pictures set
// between two draws, only the last is uploaded.
void RenderTexture::setFrame(std::shared_ptr<VideoFrame> frame) {
    if (!frame || frame == frame_) return;
    frame_ = std::move(frame);
    fresh_ = true;
    FrameDirty::mark();
}

void RenderTexture::setPending(std::shared_ptr<MediaDecoder> decoder, double time) {
    pending_ = std::move(decoder);
    pendingTime_ = time;
    // The picture may change: a host that draws every changed frame draws (and settles) it.
    if (pending_) FrameDirty::mark();
}

// The request is taken out before the decoder is asked, so it is asked once even if it yields
// nothing; the old picture then stays.
bool RenderTexture::settle() {
    if (!pending_) return false;
    auto decoder = std::move(pending_);
    pending_.reset();
    auto picture = decoder->settledFrameAt(pendingTime_);
    if (!picture || picture == frame_) return false;
    setFrame(std::move(picture));
    return true;
}

const std::shared_ptr<VideoFrame>& RenderTexture::frame() {
    settle();
    return frame_;
}

namespace {

// If the renderer cannot be queried the answer is no, and upload() takes the ARGB route.
bool takesYuv(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    for (Uint32 i = 0; i < info.num_texture_formats; ++i)
        if (info.texture_formats[i] == SDL_PIXELFORMAT_IYUV) return true;
    return false;
}

SDL_YUV_CONVERSION_MODE conversionOf(const VideoFrame& f) {
    switch (f.matrix) {
        case VideoFrame::Matrix::FullRange:
            return SDL_YUV_CONVERSION_JPEG;
        case VideoFrame::Matrix::Bt709:
            return SDL_YUV_CONVERSION_BT709;
        case VideoFrame::Matrix::Bt601:
            break;
    }
    return SDL_YUV_CONVERSION_BT601;
}

}  // namespace

bool RenderTexture::upload() {
    const VideoFrame& f = *frame_;
    // The colours as the clip was made (SDL would guess from the height otherwise).
    SDL_SetYUVConversionMode(conversionOf(f));
    if (yuvTexture_)
        return SDL_UpdateYUVTexture(texture_, nullptr, f.luma(), f.pitch, f.chromaU(),
                                    f.chromaPitch(), f.chromaV(), f.chromaPitch()) == 0;
    // The software renderer would keep a YUV copy beside its own RGB one: converted straight
    // into the texture instead.
    void* pixels = nullptr;
    // The locked texture dictates its own row length, which may exceed width * 4 (2560 bytes for
    // 640 pixels), so it is passed on to the conversion.
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return false;
    const int r = SDL_ConvertPixels(f.width, f.height, SDL_PIXELFORMAT_IYUV, f.luma(), f.pitch,
                                    SDL_PIXELFORMAT_ARGB8888, pixels, pitch);
    SDL_UnlockTexture(texture_);
    return r == 0;
}

SDL_Texture* RenderTexture::currentTexture(SDL_Renderer* renderer) {
    settle();
    if (!frame_) return nullptr;
    // Compared with the picture's size, not width_ and height_: a 640x360 picture after a 1280x720
    // one gets a new texture.
    if (owner_ != renderer || texW_ != frame_->width || texH_ != frame_->height) {
        release();
        yuvTexture_ = takesYuv(renderer);
        if (yuvTexture_) SDL_SetYUVConversionMode(conversionOf(*frame_));
        texture_ = SDL_CreateTexture(renderer,
                                     yuvTexture_ ? SDL_PIXELFORMAT_IYUV : SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, frame_->width, frame_->height);
        // release() has left `owner_` null, so the next draw tries again.
        if (!texture_) return nullptr;
        // Video is opaque: copied without blending, the software renderer's fastest path.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        owner_ = renderer;
        texW_ = frame_->width;
        texH_ = frame_->height;
        fresh_ = true;
    }
    if (fresh_) {
        if (upload()) ++uploads_;
        fresh_ = false;
    }
    return texture_;
}

}  // namespace eng
