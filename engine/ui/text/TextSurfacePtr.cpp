/*
 * Hands an owned surface back to SDL when its TextSurfacePtr lets go.
 */
#include "engine/ui/text/TextSurfacePtr.h"

#include <SDL.h>

namespace eng {

void TextSurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

}  // namespace eng
