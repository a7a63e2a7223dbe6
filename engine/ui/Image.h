#pragma once

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

// SDL stays inside the engine: its types are only named here.
struct SDL_FRect;

namespace eng {

/// A picture tinted by a colour (white shows it as it is; no picture fills the rectangle with
/// the colour). Sliced pictures keep their borders (in picture pixels) unstretched.
class Image : public ComponentOf<Image, Graphic> {
  public:
    static constexpr const char* kTypeName = "Image";

    const std::shared_ptr<Picture>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Picture> picture);
    /// Loads by asset name ("images/ui/back.png"); an unknown name leaves no picture.
    void setSpriteByName(const std::string& name);

    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on);
    /// Border insets in picture pixels (left, bottom, right, top); all zero draws it stretched.
    void setSliceBorder(int left, int bottom, int right, int top);
    /// Scale from picture pixels to canvas units for the slice borders.
    void setSliceScale(float s);

    void draw(RenderContext& ctx) override;
    /// Drawn, it hides everything under its rectangle: an opaque colour, or an opaque picture
    /// stretched over it.
    bool coversOpaquely() const {
        if (color_.a != 255) return false;
        return !sprite_ || (sprite_->opaque() && !preserveAspect_);
    }

  private:
    std::shared_ptr<Picture> sprite_;
    bool preserveAspect_ = false;
    int border_[4] = {0, 0, 0, 0};
    float sliceScale_ = 1.0f;
    /// Whether the pixels this draw needs are in memory; if not, asks for them (background
    /// decoding) and gives false: the frame is then not shown.
    bool picturesReady(RenderContext& ctx, const SDL_FRect& dst, bool sliced);
    /// Drawn from a copy made at its drawn size (software renderers; pictures drawn much
    /// smaller than their file on any renderer) rather than from the whole picture.
    static bool scaledCopy(const Picture& pic, const RenderContext& ctx, const SDL_FRect& dst);
    // Whether a round mask's copy of the picture is made at the drawn size (or whole).
    static bool roundAtDrawnSize(const RenderContext& ctx, bool sliced);
    /// How the picture is cut in nine at this canvas scale.
    Picture::Slices slices(const RenderContext& ctx) const;
};

}  // namespace eng
