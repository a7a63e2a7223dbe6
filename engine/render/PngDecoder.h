#pragma once

#include <string>

struct SDL_Surface;

namespace eng {

/// Decodes a PNG file straight into an ARGB8888 surface, row by row: no picture in the file's
/// own format is made on the way (which for a full-screen picture would be several megabytes
/// more at the moment of decoding). Null when the file is not a PNG or is damaged, or where the
/// build has no libpng: the caller decodes it another way then.
SDL_Surface* decodePng(const std::string& path);

}  // namespace eng
