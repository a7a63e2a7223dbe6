#pragma once

#include <memory>
#include <string>

#include "engine/render/Picture.h"
#include "engine/ui/Graphic.h"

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

  private:
    std::shared_ptr<Picture> sprite_;
    bool preserveAspect_ = false;
    int border_[4] = {0, 0, 0, 0};
    float sliceScale_ = 1.0f;
};

}  // namespace eng
