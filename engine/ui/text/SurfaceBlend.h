#pragma once

#include <cstdint>

struct SDL_Surface;

namespace eng {

/// Draws `src` over `dst` at (x, y) with the "over" operator on straight (not premultiplied)
/// alpha, clipped to `dst`; `opacity` scales the source's alpha. Both surfaces must be
/// ARGB8888. SDL's own blend darkens edges drawn onto a transparent surface (it keeps the
/// destination's black where it should take the source's colour), which would put a dark rim
/// round every glyph once the surface is drawn again as a texture.
void blendOver(SDL_Surface* src, SDL_Surface* dst, int x, int y, std::uint8_t opacity = 255);

/// Like blendOver, for a destination area known to be fully transparent: the source's pixels are
/// copied (their alpha scaled by `opacity`), which is several times faster.
void copyOnto(SDL_Surface* src, SDL_Surface* dst, int x, int y, std::uint8_t opacity = 255);

}  // namespace eng
