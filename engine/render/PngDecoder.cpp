/*
 * Reads a PNG through SDL and has libpng write its converted rows straight into memory supplied by
 * the caller's target. decodePngInto() checks the signature and owns the state, decodeInto() does
 * the libpng work, and decodePng() supplies a new surface as the target. Builds without libpng get
 * versions that report failure, so callers need no condition of their own.
 */
#include "engine/render/PngDecoder.h"

#include <SDL.h>

#if defined(ZV_HAVE_LIBPNG)
#include <png.h>

#include <csetjmp>
#endif

namespace eng {

#if defined(ZV_HAVE_LIBPNG)

namespace {

// A short read must not return normally, or libpng would go on with bytes that were never filled;
// png_error jumps back to the setjmp in decodeInto().
void readFromRw(png_structp png, png_bytep data, png_size_t length) {
    auto* rw = static_cast<SDL_RWops*>(png_get_io_ptr(png));
    if (SDL_RWread(rw, data, 1, length) != length) png_error(png, "the file ends too soon");
}

// libpng reports errors by a long jump: the parts the jump may leave behind live here, outside
// the frame it jumps over.
struct Decoding {
    SDL_RWops* rw = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;
    const PngTarget* target = nullptr;
    png_bytep* rows = nullptr;
    bool opaque = false;

    // Runs on every return of decodePngInto(), so a failure at any step frees what exists by then.
    // The libpng structures go before the stream they read from.
    ~Decoding() {
        if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        SDL_free(rows);
        if (rw) SDL_RWclose(rw);
    }
};

bool decodeInto(Decoding& d) {
    // Any later libpng error lands here a second time with a nonzero value. The row table is
    // stored in `d` for this reason: a local pointer would be lost in the jump and leak.
    if (setjmp(png_jmpbuf(d.png))) return false;
    png_set_read_fn(d.png, d.rw, readFromRw);
    // The caller has already read the 8 signature bytes, so libpng must not expect them again.
    png_set_sig_bytes(d.png, 8);
    png_read_info(d.png, d.info);
    const png_uint_32 w = png_get_image_width(d.png, d.info);
    const png_uint_32 h = png_get_image_height(d.png, d.info);
    const int colour = png_get_color_type(d.png, d.info);
    // Every kind of PNG becomes 8-bit red, green, blue and alpha.
    png_set_expand(d.png);
    png_set_strip_16(d.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(d.png);
    // Without an alpha channel or a transparent colour every pixel gets an opaque alpha here.
    d.opaque = !(colour & PNG_COLOR_MASK_ALPHA) && !png_get_valid(d.png, d.info, PNG_INFO_tRNS);
    if (d.opaque) png_set_add_alpha(d.png, 0xFF, PNG_FILLER_AFTER);
        // ARGB8888 is one 32-bit word: blue, green, red, alpha in memory on little-endian machines.
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    png_set_bgr(d.png);
#else
    png_set_swap_alpha(d.png);
#endif
    png_set_interlace_handling(d.png);
    png_read_update_info(d.png, d.info);
    // Rows are measured after the conversions: a picture 100 wide must give 400 bytes. The limit
    // of 16384 keeps a row at 65536 bytes at most, well within an int.
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || png_get_rowbytes(d.png, d.info) != w * 4)
        return false;
    int pitch = 0;
    auto* pixels =
        static_cast<png_bytep>((*d.target)(static_cast<int>(w), static_cast<int>(h), pitch));
    if (!pixels || pitch < static_cast<int>(w * 4)) return false;
    d.rows = static_cast<png_bytep*>(SDL_malloc(sizeof(png_bytep) * h));
    if (!d.rows) return false;
    for (png_uint_32 y = 0; y < h; ++y)
        d.rows[y] = pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch);
    png_read_image(d.png, d.rows);
    // Reads on to the end of the file, so one cut off after its last row still counts as a
    // failure.
    png_read_end(d.png, nullptr);
    return true;
}

}  // namespace

bool decodePngInto(const std::string& path, const PngTarget& target, bool* opaque) {
    if (opaque) *opaque = false;
    Decoding d;
    d.target = &target;
    d.rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!d.rw) return false;
    png_byte signature[8];
    if (SDL_RWread(d.rw, signature, 1, 8) != 8 || png_sig_cmp(signature, 0, 8) != 0) return false;
    d.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!d.png) return false;
    d.info = png_create_info_struct(d.png);
    if (!d.info || !decodeInto(d)) return false;
    // Set after a full decode; on any failure the caller sees the false stored at the start.
    if (opaque) *opaque = d.opaque;
    return true;
}

SDL_Surface* decodePng(const std::string& path, bool* opaque) {
    SDL_Surface* surface = nullptr;
    const bool done = decodePngInto(
        path,
        [&](int w, int h, int& pitch) -> void* {
            surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!surface) return nullptr;
            // SDL may pad its rows, so the step between them comes from the surface, not from w *
            // 4.
            pitch = surface->pitch;
            return surface->pixels;
        },
        opaque);
    // The target may have made the surface before a later row failed; a half-filled picture is not
    // handed out.
    if (!done && surface) {
        SDL_FreeSurface(surface);
        surface = nullptr;
    }
    return surface;
}

#else

SDL_Surface* decodePng(const std::string&, bool* opaque) {
    if (opaque) *opaque = false;
    return nullptr;
}

bool decodePngInto(const std::string&, const PngTarget&, bool* opaque) {
    if (opaque) *opaque = false;
    return false;
}

#endif

}  // namespace eng
