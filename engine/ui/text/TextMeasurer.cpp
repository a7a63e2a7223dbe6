/*
 * Answers metric questions for one clamped font size by asking the font cache for the face on each
 * call. Strings made of spaces alone take a shortcut through a small per-face store, which is
 * filled on first use even from const methods.
 */
#include "engine/ui/text/TextMeasurer.h"

#include <SDL_ttf.h>

#include <algorithm>

namespace eng {

TextMeasurer::TextMeasurer(FontCache& fonts, int pixelSize)
    : fonts_(fonts), pixelSize_(std::clamp(pixelSize, 1, FontCache::kMaxPixelSize)) {}

int TextMeasurer::width(FontFace face, std::string_view text) const {
    if (text.empty()) return 0;
    TTF_Font* font = fonts_.font(face, pixelSize_);
    if (font == nullptr) return 0;
    // Three spaces of 9 pixels give 27 without measuring the string. A failed measurement is
    // stored as 0 and not tried again; a missing font returns earlier and leaves the entry at -1.
    if (text.find_first_not_of(' ') == std::string_view::npos) {
        int& space = spaceWidth_[static_cast<int>(face)];
        if (space < 0) {
            int h = 0;
            space = TTF_SizeUTF8(font, " ", &space, &h) == 0 ? space : 0;
        }
        return space * static_cast<int>(text.size());
    }
    return fonts_.width(font, text);
}

int TextMeasurer::height(FontFace face) const {
    TTF_Font* font = fonts_.font(face, pixelSize_);
    return font != nullptr ? TTF_FontHeight(font) : pixelSize_;
}

int TextMeasurer::ascent(FontFace face) const {
    TTF_Font* font = fonts_.font(face, pixelSize_);
    return font != nullptr ? TTF_FontAscent(font) : pixelSize_;
}

int TextMeasurer::lineSkip() const {
    TTF_Font* font = fonts_.font(FontFace::Regular, pixelSize_);
    return font != nullptr ? TTF_FontLineSkip(font) : pixelSize_;
}

}  // namespace eng
