#pragma once

#include <string>

#include "engine/ui/text/FontCache.h"
#include "engine/ui/text/SpriteSheet.h"
#include "engine/ui/text/TextLayout.h"
#include "engine/ui/text/TextRenderer.h"

namespace eng {

/// Everything a text widget needs, made once for the whole UI: the fonts, the inline sprite
/// sheet, the layout and the renderer. Main thread only.
class TextServices {
  public:
    /// `contentDir` holds `fonts/`; `spriteSheetXml` (may be empty: no inline sprites) is the
    /// sprite sheet's description, see SpriteSheet.
    explicit TextServices(std::string contentDir = FontCache::defaultContentDir(),
                          const std::string& spriteSheetXml = {});

    TextServices(const TextServices&) = delete;
    TextServices& operator=(const TextServices&) = delete;

    FontCache& fonts() { return fonts_; }
    const TextLayout& layout() const { return layout_; }
    const TextRenderer& renderer() const { return renderer_; }
    const SpriteSheet& sprites() const { return sprites_; }

    /// Replaces the inline sprite sheet; cached renderings redraw at their next update.
    void setSprites(SpriteSheet sprites);
    /// Counts sprite sheet changes, so that caches notice one.
    unsigned spritesVersion() const { return spritesVersion_; }

  private:
    FontCache fonts_;
    SpriteSheet sprites_;
    TextLayout layout_;
    TextRenderer renderer_;
    unsigned spritesVersion_ = 0;
};

}  // namespace eng
