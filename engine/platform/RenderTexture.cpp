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

void RenderTexture::setFrame(std::shared_ptr<VideoFrame> frame) {
    if (!frame || frame == frame_) return;
    frame_ = std::move(frame);
    fresh_ = true;
    FrameDirty::mark();
}

SDL_Texture* RenderTexture::currentTexture(SDL_Renderer* renderer) {
    if (!frame_) return nullptr;
    if (owner_ != renderer || texW_ != frame_->width || texH_ != frame_->height) {
        release();
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                     SDL_TEXTUREACCESS_STREAMING, frame_->width, frame_->height);
        if (!texture_) return nullptr;
        // Video is opaque: copied without blending, the software renderer's fastest path.
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
        owner_ = renderer;
        texW_ = frame_->width;
        texH_ = frame_->height;
        fresh_ = true;
    }
    if (fresh_) {
        SDL_UpdateTexture(texture_, nullptr, frame_->pixels.data(), frame_->pitch * 4);
        fresh_ = false;
        ++uploads_;
    }
    return texture_;
}

}  // namespace eng
