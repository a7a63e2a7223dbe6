/*
 * Draws a finished layout into an ARGB8888 surface just large enough for the text's bounds. Each
 * segment becomes a small surface of its own, from the font or from the sprite sheet, and is then
 * put onto the target. A list of the areas drawn so far, kept for one rendering, decides whether a
 * piece can be copied or has to be blended. A segment that cannot be drawn is skipped and the rest
 * still appear.
 */
#include "engine/ui/text/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/DebugLog.h"
#include "engine/ui/text/SurfaceBlend.h"

namespace eng {

TextRenderer::TextRenderer(FontCache& fonts, const SpriteSheet* sprites)
    : fonts_(fonts), sprites_(sprites) {}

TextSurfacePtr TextRenderer::render(const LaidOutText& text) const {
    const TextRect& bounds = text.bounds();
    // Nothing to draw gives nullptr without a log entry, so callers must expect nullptr for blank
    // text as well as for a failed surface.
    if (!text.hasInk() || bounds.w <= 0 || bounds.h <= 0) return nullptr;
    TextSurfacePtr target(
        SDL_CreateRGBSurfaceWithFormat(0, bounds.w, bounds.h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!target) {
        DebugLog::errorf("Text: cannot make a %dx%d surface: %s", bounds.w, bounds.h,
                         SDL_GetError());
        return nullptr;
    }
    renderInto(text, target.get());
    return target;
}

bool TextRenderer::renderInto(const LaidOutText& text, SDL_Surface* target) const {
    const TextRect& bounds = text.bounds();
    // The target must match the bounds exactly, as segments are shifted by the bounds' corner to
    // start at (0, 0).
    if (!target || target->w != bounds.w || target->h != bounds.h) return false;
    // Clears to fully transparent, which a reused target needs and which copyOnto takes for
    // granted.
    SDL_FillRect(target, nullptr, 0);
    DrawnAreas drawn;
    for (const TextLine& line : text.lines()) {
        for (const TextSegment& segment : line.segments) {
            const int x = segment.x - bounds.x;
            const int y = segment.y - bounds.y;
            if (segment.sprite >= 0) {
                drawSprite(segment, target, x, y, drawn);
            } else {
                drawText(segment, text.fontSize(), target, x, y, drawn);
            }
        }
    }
    return true;
}

void TextRenderer::drawText(const TextSegment& segment, int pixelSize, SDL_Surface* target, int x,
                            int y, DrawnAreas& drawn) const {
    if (segment.text.find_first_not_of(' ') == std::string::npos) return;
    TTF_Font* font = fonts_.font(segment.face, pixelSize);
    if (font == nullptr) return;
    // Drawn opaque and faded while blending, so the colour's alpha is applied the same way to
    // glyphs and sprites whatever the font renderer does with it.
    const SDL_Color color{segment.color.r, segment.color.g, segment.color.b, 255};
    TextSurfacePtr glyphs(TTF_RenderUTF8_Blended(font, segment.text.c_str(), color));
    if (!glyphs) return;
    // The blend functions do nothing for other formats, so without the conversion the text would
    // not show. The new surface is made before reset frees the old one.
    if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888) {
        glyphs.reset(SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!glyphs) return;
    }
    put(glyphs.get(), target, x, y, segment.color.a, drawn);
}

void TextRenderer::drawSprite(const TextSegment& segment, SDL_Surface* target, int x, int y,
                              DrawnAreas& drawn) const {
    if (sprites_ == nullptr) {
        // One warning per renderer, since a text may be drawn many times. The sprite's place in
        // the line stays empty, as its width was set by the layout.
        if (!reportedNoSheet_) {
            reportedNoSheet_ = true;
            DebugLog::warnf("Text: a text shows sprite %d but no sprite sheet is loaded",
                            segment.sprite);
        }
        return;
    }
    if (!sprites_->has(segment.sprite)) {
        sprites_->reportMissing(segment.sprite);
        return;
    }
    if (segment.width <= 0 || segment.height <= 0) return;
    TextSurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, segment.width, segment.height, 32,
                                                         SDL_PIXELFORMAT_ARGB8888));
    if (!scaled) return;
    SDL_Rect cell = sprites_->cell(segment.sprite);
    // Stretches the cell to the segment's size, into a separate surface so that put can treat it
    // like glyphs. Full opacity follows, so only the picture's own alpha counts.
    if (SDL_SoftStretchLinear(sprites_->picture(), &cell, scaled.get(), nullptr) != 0) return;
    put(scaled.get(), target, x, y, 255, drawn);
}

// Copying is right only where the target is still transparent. Neighbouring pieces may overlap,
// for instance where a glyph reaches past its advance width, and a plain copy would then erase the
// earlier one with its transparent pixels. Areas that merely share an edge do not intersect and
// are copied.
void TextRenderer::put(SDL_Surface* piece, SDL_Surface* target, int x, int y, std::uint8_t opacity,
                       DrawnAreas& drawn) {
    const SDL_Rect area{x, y, piece->w, piece->h};
    const bool overlaps = std::any_of(drawn.begin(), drawn.end(), [&](const SDL_Rect& other) {
        return SDL_HasIntersection(&area, &other) == SDL_TRUE;
    });
    if (overlaps) {
        blendOver(piece, target, x, y, opacity);
    } else {
        copyOnto(piece, target, x, y, opacity);
    }
    // Recorded after the test, so that a piece is not compared with itself.
    drawn.push_back(area);
}

}  // namespace eng
