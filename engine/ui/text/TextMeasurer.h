#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text/FontCache.h"

namespace eng {

/// Font metrics of the four faces at one size, for the layout. Without fonts every width is 0
/// and heights follow the size, so a layout still comes out (with nothing to draw).
class TextMeasurer {
  public:
    TextMeasurer(FontCache& fonts, int pixelSize);

    /// Advance width of a UTF-8 string in a face.
    int width(FontFace face, std::string_view text) const;
    int height(FontFace face) const;
    int ascent(FontFace face) const;
    /// Distance from one baseline to the next, from the regular face.
    int lineSkip() const;
    /// Side of the square an inline sprite takes: the regular face's height.
    int spriteSize() const { return height(FontFace::Regular); }

    FontCache& fonts() const { return fonts_; }
    int pixelSize() const { return pixelSize_; }

  private:
    FontCache& fonts_;
    int pixelSize_;
    // Width of one space per face (-1 until measured): runs of spaces are the commonest piece.
    mutable int spaceWidth_[4] = {-1, -1, -1, -1};
};

}  // namespace eng
