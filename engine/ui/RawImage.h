#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;
struct SDL_Texture;

namespace eng {

/// Anything that gives a texture each frame: a video player, a camera feed.
class TextureSource {
  public:
    virtual ~TextureSource() = default;
    /// The current texture for the renderer, or null while there is nothing to show.
    virtual SDL_Texture* currentTexture(SDL_Renderer* renderer) = 0;
};

/// Shows a texture source (video, camera feed) stretched over its rectangle.
class RawImage : public ComponentOf<RawImage, Graphic> {
  public:
    static constexpr const char* kTypeName = "RawImage";
    void setSource(std::shared_ptr<TextureSource> source);
    const std::shared_ptr<TextureSource>& source() const { return source_; }
    /// Mirrors the picture left to right (front cameras).
    void setMirrored(bool on) { mirrored_ = on; }
    void draw(RenderContext& ctx) override;

  private:
    std::shared_ptr<TextureSource> source_;
    bool mirrored_ = false;
};

}  // namespace eng
