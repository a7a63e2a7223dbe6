#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/ui/text/FontCache.h"
#include "engine/ui/text/LaidOutText.h"
#include "engine/ui/text/SpriteSheet.h"
#include "engine/ui/text/TextSurfacePtr.h"

namespace eng {

/// Draws a laid-out text into one ARGB8888 surface with straight alpha: each segment with
/// TTF_RenderUTF8_Blended in its colour, each inline sprite scaled from the sprite sheet to the
/// line's height. Main thread only.
class TextRenderer {
  public:
    /// `sprites` may be null (then sprites draw nothing); it must outlive the renderer.
    explicit TextRenderer(FontCache& fonts, const SpriteSheet* sprites = nullptr);

    void setSprites(const SpriteSheet* sprites) { sprites_ = sprites; }
    const SpriteSheet* sprites() const { return sprites_; }

    /// A new surface the size of `text.bounds()`; pixel (0, 0) is the bounds' top-left corner, so
    /// it goes at box position (bounds.x, bounds.y). Null when there is nothing to draw.
    TextSurfacePtr render(const LaidOutText& text) const;
    /// Draws the text into `target` instead, cleared first: an ARGB8888 surface the size of
    /// `text.bounds()` (a texture's own memory, say). False when the sizes differ.
    bool renderInto(const LaidOutText& text, SDL_Surface* target) const;

  private:
    // Where pieces were drawn so far: a piece that touches none of them is copied, not blended.
    using DrawnAreas = std::vector<SDL_Rect>;

    void drawText(const TextSegment& segment, int pixelSize, SDL_Surface* target, int x, int y,
                  DrawnAreas& drawn) const;
    void drawSprite(const TextSegment& segment, SDL_Surface* target, int x, int y,
                    DrawnAreas& drawn) const;
    static void put(SDL_Surface* piece, SDL_Surface* target, int x, int y, std::uint8_t opacity,
                    DrawnAreas& drawn);

    FontCache& fonts_;
    const SpriteSheet* sprites_;
    mutable bool reportedNoSheet_ = false;
};

}  // namespace eng
