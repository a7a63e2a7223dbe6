#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

/// A picture: pixels in memory and, once first drawn, a texture of the renderer (made on the main
/// thread only). A picture of the content folder is decoded when it is first needed (drawn or
/// measured), not when a screen is loaded, so start-up never pays for screens not yet opened.
class Picture {
  public:
    /// A picture made in memory (already decoded); the picture owns the surface.
    Picture(std::string name, SDL_Surface* surface);
    /// A picture of the content folder, decoded at first use (on any thread, once).
    static std::shared_ptr<Picture> fromAsset(std::string name);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    const std::string& name() const { return name_; }
    int width() const { return decoded().width_; }
    int height() const { return decoded().height_; }
    /// The pixels, or null when the file cannot be decoded (logged once).
    SDL_Surface* surface() const { return decoded().surface_; }
    /// Every pixel fully opaque: drawn without blending when untinted (a plain copy).
    bool opaque() const { return decoded().opaque_; }
    /// The texture for `renderer`, made on first use (main thread).
    SDL_Texture* texture(SDL_Renderer* renderer);
    /// A texture already scaled to w x h pixels, for software renderers (a scaled, blended copy
    /// there costs far more than a plain one). Keeps the last few sizes.
    SDL_Texture* textureAt(SDL_Renderer* renderer, int w, int h);
    /// Destroys the textures (the renderer is going away); the pixels stay.
    void releaseTextures();

  private:
    explicit Picture(std::string name);
    const Picture& decoded() const;
    void adopt(SDL_Surface* surface);

    std::string name_;
    mutable std::once_flag decodeOnce_;
    bool lazy_ = false;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* textureOwner_ = nullptr;
    struct Scaled {
        int w = 0, h = 0;
        SDL_Texture* texture = nullptr;
        SDL_Renderer* owner = nullptr;
    };
    Scaled scaled_[3];
    int nextScaled_ = 0;
    int width_ = 0, height_ = 0;
    bool opaque_ = false;
};

/// Pictures by asset name ("images/icons/witzapp.png"), decoded once when first needed and shared.
/// Safe to call
/// from the scene-loading worker thread.
class PictureCache {
  public:
    static PictureCache& instance();

    /// The picture, or null (logged once per name) when its file is missing.
    std::shared_ptr<Picture> get(const std::string& name);
    bool exists(const std::string& name);
    /// Forgets every texture (the renderer is going away).
    void releaseTextures();
    void clear();

  private:
    std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<Picture>> pictures_;
};

}  // namespace eng
