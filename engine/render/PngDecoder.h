#pragma once

#include <functional>
#include <string>

struct SDL_Surface;

namespace eng {

/// Decodes a PNG file straight into an ARGB8888 surface, row by row: no picture in the file's
/// own format is made on the way (which for a full-screen picture would be several megabytes
/// more at the moment of decoding). Null when the file is not a PNG or is damaged, or where the
/// build has no libpng: the caller decodes it another way then.
/// `opaque`, when given, is set when the file has no alpha channel and no transparent colour:
/// every pixel is opaque, known without looking at them.
SDL_Surface* decodePng(const std::string& path, bool* opaque = nullptr);

/// Where a decoded picture of w x h goes: the address of its first row and the bytes from one
/// row to the next (at least w * 4), or null to give up.
using PngTarget = std::function<void*(int w, int h, int& pitch)>;
/// Decodes a PNG file into memory the caller gives once the size is known (a texture's own, say,
/// so that the picture is never held twice). False when the file is not a whole PNG, the build
/// has no libpng or the target gave up; the target's memory may then hold a part of the rows.
/// `opaque` as for decodePng.
bool decodePngInto(const std::string& path, const PngTarget& target, bool* opaque = nullptr);

}  // namespace eng
