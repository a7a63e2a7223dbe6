#pragma once

#include "engine/ui/text/TextSurfacePtr.h"

struct SDL_Surface;

namespace eng {

/// A soft copy of a text's drawing, for a shadow that reads on any background: `radius` pixels
/// larger on every side, blurred that far (three box passes, close to a Gaussian), its alpha
/// taken four times (up to full) so the halo stays dense along the strokes it surrounds.
/// Colours are blurred premultiplied, so a transparent pixel's black never bleeds into them.
/// `src` must be ARGB8888; null when a surface cannot be made.
TextSurfacePtr softened(SDL_Surface* src, int radius);

}  // namespace eng
