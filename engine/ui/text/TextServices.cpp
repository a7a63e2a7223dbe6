/*
 * Builds the fonts and sprite sheet before the renderer, which holds on to both, so the members'
 * declaration order in the class matters.
 */
#include "engine/ui/text/TextServices.h"

#include <utility>

namespace eng {

TextServices::TextServices(std::string contentDir, const std::string& spriteSheetXml)
    : fonts_(std::move(contentDir)),
      sprites_(spriteSheetXml.empty() ? SpriteSheet() : SpriteSheet::load(spriteSheetXml)),
      layout_(fonts_),
      renderer_(fonts_, &sprites_) {}

void TextServices::setSprites(SpriteSheet sprites) {
    // Assigned in place, so the pointer given to the renderer at construction stays good.
    sprites_ = std::move(sprites);
    ++spritesVersion_;
}

}  // namespace eng
