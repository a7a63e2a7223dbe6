#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/platform/Assets.h"
#include "engine/render/RoundPictures.h"

namespace eng {

Picture::Picture(std::string name, SDL_Surface* surface) : name_(std::move(name)) {
    adopt(surface);
}

Picture::Picture(std::string name) : name_(std::move(name)), lazy_(true) {}

std::shared_ptr<Picture> Picture::fromAsset(std::string name) {
    return std::shared_ptr<Picture>(new Picture(std::move(name)));
}

const Picture& Picture::decoded() const {
    if (!lazy_) return *this;
    std::call_once(decodeOnce_, [this] {
        auto* self = const_cast<Picture*>(this);
        const std::string path = Assets::path(name_);
        SDL_Surface* loaded = IMG_Load(path.c_str());
        SDL_Surface* pixels = nullptr;
        if (loaded) {
            // One pixel format for every picture, the one SDL blends fastest.
            pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
        if (!pixels)
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Picture '%s' could not be decoded: %s",
                         name_.c_str(), IMG_GetError());
        self->adopt(pixels);
    });
    return *this;
}

void Picture::adopt(SDL_Surface* surface) {
    surface_ = surface;
    if (!surface_) return;
    width_ = surface_->w;
    height_ = surface_->h;
    opaque_ = surface_->format->BytesPerPixel == 4 && surface_->format->Amask != 0;
    SDL_LockSurface(surface_);
    for (int y = 0; y < height_ && opaque_; ++y) {
        const auto* row = static_cast<const Uint32*>(surface_->pixels) + y * (surface_->pitch / 4);
        for (int x = 0; x < width_; ++x)
            if ((row[x] & surface_->format->Amask) != surface_->format->Amask) {
                opaque_ = false;
                break;
            }
    }
    SDL_UnlockSurface(surface_);
}

Picture::~Picture() {
    for (auto& sc : scaled_)
        if (sc.texture) SDL_DestroyTexture(sc.texture);
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Picture::texture(SDL_Renderer* renderer) {
    if (texture_ && textureOwner_ == renderer) return texture_;
    decoded();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = surface_ ? SDL_CreateTextureFromSurface(renderer, surface_) : nullptr;
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
    textureOwner_ = renderer;
    return texture_;
}

void Picture::releaseTextures() {
    for (auto& sc : scaled_) {
        if (sc.texture) SDL_DestroyTexture(sc.texture);
        sc = Scaled{};
    }
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureOwner_ = nullptr;
}

SDL_Texture* Picture::textureAt(SDL_Renderer* renderer, int w, int h) {
    decoded();
    if (!surface_ || w <= 0 || h <= 0) return nullptr;
    if (w == width_ && h == height_) return texture(renderer);
    for (auto& sc : scaled_)
        if (sc.texture && sc.owner == renderer && sc.w == w && sc.h == h) return sc.texture;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return texture(renderer);
    SDL_SoftStretchLinear(surface_, nullptr, out, nullptr);
    Scaled& slot = scaled_[nextScaled_];
    nextScaled_ = (nextScaled_ + 1) % 3;
    if (slot.texture) SDL_DestroyTexture(slot.texture);
    slot.texture = SDL_CreateTextureFromSurface(renderer, out);
    SDL_FreeSurface(out);
    if (slot.texture) SDL_SetTextureBlendMode(slot.texture, SDL_BLENDMODE_BLEND);
    slot.w = w;
    slot.h = h;
    slot.owner = renderer;
    return slot.texture ? slot.texture : texture(renderer);
}

PictureCache& PictureCache::instance() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<Picture> PictureCache::get(const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        auto it = pictures_.find(name);
        if (it != pictures_.end()) return it->second;
    }
    // Only the file is looked for here; its pixels are decoded when first needed.
    std::shared_ptr<Picture> picture;
    if (Assets::isSafeName(name) && Assets::exists(name)) picture = Picture::fromAsset(name);
    if (!picture)
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Picture '%s' is not in the content folder",
                     name.c_str());
    std::lock_guard lock(mutex_);
    auto [it, inserted] = pictures_.emplace(name, picture);
    return it->second;
}

bool PictureCache::exists(const std::string& name) {
    return get(name) != nullptr;
}

void PictureCache::releaseTextures() {
    RoundPictures::instance().clear();
    std::lock_guard lock(mutex_);
    // Pictures keep their pixels; textures are made again on the next renderer.
    for (auto& [name, picture] : pictures_)
        if (picture) picture->releaseTextures();
}

void PictureCache::clear() {
    std::lock_guard lock(mutex_);
    pictures_.clear();
}

}  // namespace eng
