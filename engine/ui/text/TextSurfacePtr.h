#pragma once

#include <memory>

struct SDL_Surface;

namespace eng {

/// Frees an SDL surface.
struct TextSurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

/// An owned SDL surface, as the text renderer hands them out.
using TextSurfacePtr = std::unique_ptr<SDL_Surface, TextSurfaceDeleter>;

}  // namespace eng
