#include "engine/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/Assets.h"
#include "engine/platform/DebugLog.h"
#include "engine/render/PictureLoader.h"
#include "engine/render/PngDecoder.h"
#include "engine/render/RoundPictures.h"
#include "engine/render/TranslucentFill.h"

namespace eng {

namespace {

// A form other than a picture's last is dropped when it has not been used for two seconds of
// frames; a picture of a closed screen may be released for the budget after one second, or at
// once when another screen's pictures are being decoded.
constexpr uint64_t kKeepFrames = 60;
constexpr uint64_t kTrimEveryFrames = 30;
// A few sizes per picture at most: a picture whose size is animated makes a new one every frame.
constexpr size_t kMaxScaled = 3;
// Sliced copies: a panel picture is drawn at many sizes on one screen (every button of a list).
constexpr size_t kMaxSliced = 24;
// A sliced copy of at least this many pixels (256 KB: a card, a dialog, a wide bubble) is a ring
// when it can be; smaller ones (buttons, small bubbles) stay whole copies, one plain copy per
// frame. Lower, the long chat's frame pays for many rings; higher, the session keeps ~2 MB more.
constexpr int kRingFromPixels = 64 * 1024;

size_t bytesOf(int w, int h) {
    return static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 &&
           (info.flags & SDL_RENDERER_SOFTWARE);
}

// The picture's file, decoded into the one pixel format of every picture (SDL blends it fastest).
// `opaque` is set when the file says that every pixel is opaque.
SDL_Surface* load(const std::string& name, bool& opaque) {
    const std::string path = Assets::path(name);
    if (SDL_Surface* png = decodePng(path, &opaque)) return png;
    opaque = false;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return pixels;
}

// Every live picture, for the memory report. Never destroyed: pictures held by other statics
// (the cache) go after it at exit.
struct LivePictures {
    std::mutex mutex;
    std::vector<const Picture*> all;
};
LivePictures& livePictures() {
    static auto* live = new LivePictures;
    return *live;
}
void addLive(const Picture* p) {
    LivePictures& live = livePictures();
    std::lock_guard lock(live.mutex);
    live.all.push_back(p);
}
void removeLive(const Picture* p) {
    LivePictures& live = livePictures();
    std::lock_guard lock(live.mutex);
    live.all.erase(std::remove(live.all.begin(), live.all.end(), p), live.all.end());
}

// What stretches in a sliced picture is plain: every column between the side borders is the
// same, and so is every row between the top and bottom ones. Gives the middle's colour.
bool plainStretch(const SDL_Surface* s, int L, int B, int R, int T, Uint32& middle) {
    const int pw = s->w, ph = s->h;
    if (L + R >= pw || T + B >= ph || s->format->BytesPerPixel != 4) return false;
    const auto px = [&](int x, int y) {
        return static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    };
    for (int y = 0; y < ph; ++y)
        for (int x = L + 1; x < pw - R; ++x)
            if (px(x, y) != px(L, y)) return false;
    for (int y = T + 1; y < ph - B; ++y)
        for (int x = 0; x < pw; ++x)
            if (px(x, y) != px(x, T)) return false;
    middle = px(L, T);
    return true;
}

// Two pixels of 32 bits read as one word (an alias of the pixels, as a char* would be).
using PixelPair = Uint64 __attribute__((may_alias));

// Every pixel's alpha at its full value. Only a picture that may hold translucent pixels is
// looked at (a PNG without alpha is known opaque), and many of those are opaque through (drawn
// on a plain background): two pixels a step, and one test a row.
bool allOpaqueLocked(const SDL_Surface* s) {
    const Uint32 alpha = s->format->Amask;
    const PixelPair alphas = (static_cast<PixelPair>(alpha) << 32) | alpha;
    const int w = s->w;
    const auto* const pixels = static_cast<const Uint8*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(pixels + static_cast<size_t>(y) * s->pitch);
        Uint32 single = alpha;
        int x = 0;
        // A row that starts between two words has its first pixel read alone.
        if (w > 0 && reinterpret_cast<uintptr_t>(row) % sizeof(PixelPair) != 0) single &= row[x++];
        const auto* pairs = reinterpret_cast<const PixelPair*>(row + x);
        const int count = (w - x) / 2;
        PixelPair both = alphas;
        for (int i = 0; i < count; ++i)
            both &= pairs[i];
        if (x + 2 * count < w) single &= row[w - 1];
        if ((both & alphas) != alphas || (single & alpha) != alpha) return false;
    }
    return true;
}

bool allOpaque(SDL_Surface* s) {
    if (s->format->BytesPerPixel != 4 || s->format->Amask == 0) return false;
    if (SDL_LockSurface(s) != 0) return false;
    const bool opaque = allOpaqueLocked(s);
    SDL_UnlockSurface(s);
    return opaque;
}

}  // namespace

// --- Picture ----------------------------------------------------------------------------------

Picture::Picture(std::string name, SDL_Surface* surface) : name_(std::move(name)) {
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    adopt(surface, surface && allOpaque(surface));
    if (!surface) broken_ = true;
    addLive(this);
}

Picture::Picture(std::string name) : name_(std::move(name)), lazy_(true) {
    addLive(this);
}

std::shared_ptr<Picture> Picture::fromAsset(std::string name) {
    return std::shared_ptr<Picture>(new Picture(std::move(name)));
}

Picture::~Picture() {
    removeLive(this);
    if (scaledAhead_) SDL_FreeSurface(scaledAhead_);
    for (auto& sc : scaled_)
        if (sc.texture) SDL_DestroyTexture(sc.texture);
    if (texture_) SDL_DestroyTexture(texture_);
    if (surface_) SDL_FreeSurface(surface_);
}

void Picture::adopt(SDL_Surface* surface, bool opaque) {
    surface_ = surface;
    if (!surface_) return;
    width_ = surface_->w;
    height_ = surface_->h;
    opaque_ = opaque;
    decodedOnce_ = true;
}

void Picture::touch() const {
    lastUse_.store(PictureCache::instance().frame(), std::memory_order_relaxed);
}

void Picture::readHeader() const {
    // A PNG says its size in its first 24 bytes: no need to decode it for a layout.
    unsigned char head[24] = {};
    bool png = false;
    if (SDL_RWops* f = SDL_RWFromFile(Assets::path(name_).c_str(), "rb")) {
        png = SDL_RWread(f, head, 1, sizeof head) == sizeof head &&
              std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0 &&
              std::memcmp(head + 12, "IHDR", 4) == 0;
        SDL_RWclose(f);
    }
    std::lock_guard lock(mutex_);
    headerRead_ = true;
    if (png && !decodedOnce_) {
        auto be = [&](int at) {
            return static_cast<int>((head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) |
                                    head[at + 3]);
        };
        width_ = be(16);
        height_ = be(20);
    }
}

int Picture::width() const {
    {
        std::lock_guard lock(mutex_);
        if (!lazy_ || decodedOnce_ || broken_ || (headerRead_ && width_ > 0)) return width_;
    }
    readHeader();
    {
        std::lock_guard lock(mutex_);
        if (width_ > 0) return width_;
    }
    decode();
    std::lock_guard lock(mutex_);
    return width_;
}

int Picture::height() const {
    width();
    std::lock_guard lock(mutex_);
    return height_;
}

bool Picture::opaque() const {
    std::lock_guard lock(mutex_);
    return opaque_;
}

bool Picture::decode() const {
    return decodeKeeping(true);
}

bool Picture::decodeQueued() const {
    return decodeKeeping(false);
}

bool Picture::decodeKeeping(bool whole) const {
    if (!lazy_) {
        std::lock_guard lock(mutex_);
        return !broken_;
    }
    touch();
    std::lock_guard once(decodeMutex_);
    bool known = false, opaque = false;
    {
        std::lock_guard lock(mutex_);
        if (broken_) return false;
        if (surface_ || texture_) return true;
        // Decoded before: the file is the same, and so is its opacity.
        known = decodedOnce_;
        opaque = opaque_;
    }
    bool opaqueFile = false;
    SDL_Surface* pixels = load(name_, opaqueFile);
    if (pixels && !known) opaque = opaqueFile || allOpaque(pixels);
    int wantW = 0, wantH = 0;
    {
        std::lock_guard lock(mutex_);
        wantW = wantW_;
        wantH = wantH_;
        wantW_ = wantH_ = 0;
    }
    // The copy of the size it will be drawn at, made here while the pixels are still this
    // decode's own (the loader's thread, most often).
    SDL_Surface* ahead = nullptr;
    if (pixels && wantW > 0 && wantH > 0 && (wantW != pixels->w || wantH != pixels->h)) {
        ahead = SDL_CreateRGBSurfaceWithFormat(0, wantW, wantH, 32, SDL_PIXELFORMAT_ARGB8888);
        if (ahead && SDL_SoftStretchLinear(pixels, nullptr, ahead, nullptr) != 0) {
            SDL_FreeSurface(ahead);
            ahead = nullptr;
        }
    }
    if (ahead && !whole) {
        // Only that copy is kept: the whole picture is freed here, on the loading thread, since
        // giving megabytes back to the system costs the thread that does it about as much as
        // scaling them did (a photo: a millisecond or two of the frame that showed it).
        const int w = pixels->w, h = pixels->h;
        SDL_FreeSurface(pixels);
        SDL_Surface* stale = nullptr;
        {
            std::lock_guard lock(mutex_);
            stale = scaledAhead_;
            scaledAhead_ = ahead;
            requested_ = false;
            width_ = w;
            height_ = h;
            opaque_ = opaque;
            decodedOnce_ = true;
        }
        if (stale) SDL_FreeSurface(stale);
        awaitingDraw_.store(true, std::memory_order_relaxed);
        PictureCache::instance().noteDecoded();
        return true;
    }
    std::lock_guard lock(mutex_);
    if (ahead) {
        if (scaledAhead_) SDL_FreeSurface(scaledAhead_);
        scaledAhead_ = ahead;
    }
    requested_ = false;
    if (!pixels) {
        broken_ = true;
        width_ = height_ = 0;
        DebugLog::errorf("Picture '%s' could not be decoded: %s", name_.c_str(), IMG_GetError());
        return false;
    }
    const_cast<Picture*>(this)->adopt(pixels, opaque);
    awaitingDraw_.store(true, std::memory_order_relaxed);
    PictureCache::instance().noteDecoded();
    return true;
}

bool Picture::resident() const {
    std::lock_guard lock(mutex_);
    return surface_ || texture_;
}

bool Picture::readyAt(SDL_Renderer* renderer, int w, int h) const {
    {
        std::lock_guard lock(mutex_);
        if (!lazy_ || broken_ || surface_ || (texture_ && textureOwner_ == renderer)) return true;
        // A copy the loader made: of this size it is all the frame needs; of another (the size
        // changed before it was shown) the frame decodes the picture itself rather than wait
        // for a copy of every size in turn.
        if (scaledAhead_) return true;
    }
    for (const auto& sc : scaled_)
        if (!sc.sliced && sc.owner == renderer && sc.w == w && sc.h == h) return true;
    return false;
}

bool Picture::slicedReadyAt(SDL_Renderer* renderer, int w, int h, const Slices& slices) const {
    {
        std::lock_guard lock(mutex_);
        if (broken_ || surface_ || (texture_ && textureOwner_ == renderer)) return true;
    }
    for (const auto& sc : scaled_)
        if (sc.sliced && sc.owner == renderer && sc.w == w && sc.h == h && sc.slices == slices)
            return true;
    return false;
}

void Picture::requestDecodeAt(int w, int h) {
    {
        std::lock_guard lock(mutex_);
        wantW_ = w;
        wantH_ = h;
    }
    requestDecode();
}

void Picture::requestDecode() {
    if (!lazy_) return;
    {
        std::lock_guard lock(mutex_);
        if (requested_ || broken_ || surface_ || texture_) return;
        requested_ = true;
    }
    touch();
    PictureLoader::instance().request(shared_from_this());
}

Picture::Pixels::~Pixels() {
    if (locked_) SDL_UnlockTexture(locked_);
    if (ownsView_ && view_) SDL_FreeSurface(view_);
}

Picture::Pixels Picture::pixels() {
    Pixels p;
    touch();
    nativeUse_ = lastUse();
    if (texture_ && textureSoftware_) {
        // The software renderer's texture is plain memory: read it where it is.
        void* data = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(texture_, nullptr, &data, &pitch) == 0) {
            p.locked_ = texture_;
            p.view_ = SDL_CreateRGBSurfaceWithFormatFrom(data, width_, height_, 32, pitch,
                                                         SDL_PIXELFORMAT_ARGB8888);
            p.ownsView_ = true;
            return p;
        }
    }
    if (!surface_ && !decode()) return p;
    // A texture that cannot be read: the pixels are decoded beside it for the moment (the cache
    // drops them again).
    if (!surface_ && texture_) {
        bool known = false;  // its opacity is known already
        SDL_Surface* again = load(name_, known);
        std::lock_guard lock(mutex_);
        surface_ = again;
    }
    p.view_ = surface_;
    return p;
}

SDL_Texture* Picture::makeTexture(SDL_Renderer* renderer, int w, int h, bool software) {
    SDL_Texture* t = nullptr;
    if (software) {
        // Streaming, so that its pixels can be read in place: it is the picture's only copy.
        t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w,
                              h);
    } else {
        t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    }
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

bool Picture::decodeIntoTexture(SDL_Renderer* renderer) {
    std::lock_guard once(decodeMutex_);
    bool known = false, opaque = false;
    {
        std::lock_guard lock(mutex_);
        if (broken_ || surface_ || texture_) return false;
        // Decoded before: the file is the same, and so is its opacity.
        known = decodedOnce_;
        opaque = opaque_;
    }
    SDL_Texture* t = nullptr;
    void* data = nullptr;
    int pitch = 0;
    bool opaqueFile = false;
    const bool decoded = decodePngInto(
        Assets::path(name_),
        [&](int w, int h, int& rowBytes) -> void* {
            t = makeTexture(renderer, w, h, true);
            if (!t || SDL_LockTexture(t, nullptr, &data, &pitch) != 0) return nullptr;
            rowBytes = pitch;
            return data;
        },
        &opaqueFile);
    if (!known) opaque = opaqueFile;
    int w = 0, h = 0;
    if (t && data) {
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        if (decoded && !known && !opaque)
            if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(data, w, h, 32, pitch,
                                                                       SDL_PIXELFORMAT_ARGB8888)) {
                opaque = allOpaque(view);
                SDL_FreeSurface(view);
            }
        SDL_UnlockTexture(t);
    }
    if (!decoded) {
        // Not a PNG libpng can read: the usual way decodes it (or says why it cannot).
        if (t) SDL_DestroyTexture(t);
        return false;
    }
    std::lock_guard lock(mutex_);
    texture_ = t;
    textureOwner_ = renderer;
    textureSoftware_ = true;
    width_ = w;
    height_ = h;
    opaque_ = opaque;
    decodedOnce_ = true;
    requested_ = false;
    PictureCache::instance().noteDecoded();
    return true;
}

SDL_Texture* Picture::texture(SDL_Renderer* renderer) {
    awaitingDraw_.store(false, std::memory_order_relaxed);
    if (texture_ && textureOwner_ == renderer) {
        touch();
        nativeUse_ = lastUse();
        return texture_;
    }
    if (texture_) releaseTextures();
    touch();
    // On a software renderer a picture is decoded straight into its texture's memory: never
    // held twice, not even for the moment of making the texture (8 MB for a full screen).
    if (lazy_ && isSoftware(renderer) && decodeIntoTexture(renderer)) {
        nativeUse_ = lastUse();
        return texture_;
    }
    if (!decode()) return nullptr;
    touch();
    nativeUse_ = lastUse();
    std::unique_lock lock(mutex_);
    if (!surface_) return nullptr;
    const bool software = isSoftware(renderer);
    SDL_Texture* t = makeTexture(renderer, surface_->w, surface_->h, software);
    if (!t) return nullptr;
    SDL_UpdateTexture(t, nullptr, surface_->pixels, surface_->pitch);
    texture_ = t;
    textureOwner_ = renderer;
    textureSoftware_ = software;
    // One form: the renderer holds the pixels now. A picture made in memory for a renderer whose
    // textures cannot be read keeps its surface: a next renderer needs it.
    if (lazy_ || software) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return texture_;
}

bool Picture::drawnMuchSmaller(int w, int h) const {
    // A texture of the drawn size takes a quarter of the memory at half the size, and a
    // renderer shrinking a large texture on every frame draws it no better.
    const int pw = width(), ph = height();
    return pw > 0 && ph > 0 && 2ll * w * h <= 1ll * pw * ph;
}

Picture::Scaled* Picture::findForm(SDL_Renderer* renderer, int w, int h, const Slices* slices) {
    for (auto& sc : scaled_)
        if (sc.owner == renderer && sc.w == w && sc.h == h && sc.sliced == (slices != nullptr) &&
            (!slices || sc.slices == *slices)) {
            sc.lastUse = lastUse();
            return &sc;
        }
    return nullptr;
}

void Picture::keepForm(Scaled form) {
    const size_t most = form.sliced ? kMaxSliced : kMaxScaled;
    const auto sameKind = [&](const Scaled& sc) { return sc.sliced == form.sliced; };
    if (static_cast<size_t>(std::count_if(scaled_.begin(), scaled_.end(), sameKind)) >= most) {
        auto oldest = scaled_.end();
        for (auto it = scaled_.begin(); it != scaled_.end(); ++it)
            if (sameKind(*it) && (oldest == scaled_.end() || it->lastUse < oldest->lastUse))
                oldest = it;
        // A size drawn in this very frame stays (a screen showing more sizes than the cap would
        // otherwise make its copies again every frame); the two seconds unused take it later.
        if (oldest->lastUse < form.lastUse) {
            SDL_DestroyTexture(oldest->texture);
            scaled_.erase(oldest);
        }
    }
    scaled_.push_back(form);
}

namespace {

// A streaming texture of a software renderer, its memory seen as a surface while `fill` writes
// into it: made in place, no copy on the way.
template <typename Fill>
SDL_Texture* filledInPlace(SDL_Renderer* renderer, int w, int h, Fill fill) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    void* data = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t, nullptr, &data, &pitch) == 0) {
        if (SDL_Surface* out = SDL_CreateRGBSurfaceWithFormatFrom(data, w, h, 32, pitch,
                                                                  SDL_PIXELFORMAT_ARGB8888)) {
            fill(out);
            SDL_FreeSurface(out);
        }
        SDL_UnlockTexture(t);
    }
    return t;
}

}  // namespace

SDL_Texture* Picture::textureAt(SDL_Renderer* renderer, int w, int h) {
    if (w <= 0 || h <= 0) return nullptr;
    if (w == width() && h == height()) return texture(renderer);
    awaitingDraw_.store(false, std::memory_order_relaxed);
    touch();
    if (Scaled* found = findForm(renderer, w, h, nullptr)) return found->texture;
    SDL_Texture* t = nullptr;
    SDL_Surface* ahead = nullptr;
    SDL_Surface* stale = nullptr;
    {
        std::lock_guard lock(mutex_);
        if (scaledAhead_ && scaledAhead_->w == w && scaledAhead_->h == h)
            std::swap(ahead, scaledAhead_);
        else if (scaledAhead_ && !surface_ && !texture_)
            std::swap(stale, scaledAhead_);  // of another size: no use once this one is made
    }
    if (stale) SDL_FreeSurface(stale);
    if (ahead) {
        // Scaled on the loading thread: only copied here.
        if (isSoftware(renderer)) {
            t = filledInPlace(renderer, w, h, [&](SDL_Surface* out) {
                SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, ahead->pixels, ahead->pitch,
                                  SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch);
            });
        } else {
            t = makeTexture(renderer, w, h, false);
            if (t) SDL_UpdateTexture(t, nullptr, ahead->pixels, ahead->pitch);
        }
        SDL_FreeSurface(ahead);
        if (t) {
            keepForm(Scaled{w, h, {}, false, t, renderer, lastUse(), w, h, {t}});
            return t;
        }
    }
    {
        Pixels src = pixels();
        if (!src) return nullptr;
        auto* from = const_cast<SDL_Surface*>(src.surface());
        if (isSoftware(renderer)) {
            t = filledInPlace(renderer, w, h, [&](SDL_Surface* out) {
                SDL_SoftStretchLinear(from, nullptr, out, nullptr);
            });
            if (!t) return texture(renderer);
        } else {
            SDL_Surface* out =
                SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!out) return texture(renderer);
            SDL_SoftStretchLinear(from, nullptr, out, nullptr);
            t = makeTexture(renderer, w, h, false);
            if (t) SDL_UpdateTexture(t, nullptr, out->pixels, out->pitch);
            SDL_FreeSurface(out);
            if (!t) return texture(renderer);
        }
    }
    keepForm(Scaled{w, h, {}, false, t, renderer, lastUse(), w, h, {t}});
    return t;
}

Picture::SlicedCopy Picture::slicedAt(SDL_Renderer* renderer, int w, int h, const Slices& slices) {
    if (w <= 0 || h <= 0) return {};
    awaitingDraw_.store(false, std::memory_order_relaxed);
    touch();
    if (Scaled* found = findForm(renderer, w, h, &slices)) return found->copy;
    Pixels src = pixels();
    if (!src) return {};
    auto* from = const_cast<SDL_Surface*>(src.surface());
    const int pw = from->w, ph = from->h;
    const auto& [L, B, R, T] = slices.border;
    const float k = slices.scale;
    SlicedCopy copy;
    copy.left = std::min(static_cast<int>(std::lround(L * k)), w / 2);
    copy.right = std::min(static_cast<int>(std::lround(R * k)), w / 2);
    copy.top = std::min(static_cast<int>(std::lround(T * k)), h / 2);
    copy.bottom = std::min(static_cast<int>(std::lround(B * k)), h / 2);
    const int dl = copy.left, dr = copy.right, dt = copy.top, db = copy.bottom;
    copy.ring = w * h >= kRingFromPixels && dl + dr < w && dt + db < h &&
                plainStretch(from, L, B, R, T, copy.middle);
    // A ring keeps one pixel of each stretched part: the caller stretches them.
    const int tw = copy.ring ? dl + 1 + dr : w, th = copy.ring ? dt + 1 + db : h;
    const int sx[4] = {0, L, pw - R, pw};
    const int sy[4] = {0, T, ph - B, ph};
    const int dx[4] = {0, dl, tw - dr, tw};
    const int dy[4] = {0, dt, th - db, th};
    copy.texture = filledInPlace(renderer, tw, th, [&](SDL_Surface* out) {
        // A texture's memory starts undefined: what no piece covers stays transparent.
        SDL_FillRect(out, nullptr, 0);
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                SDL_Rect s{sx[i], sy[j], sx[i + 1] - sx[i], sy[j + 1] - sy[j]};
                SDL_Rect d{dx[i], dy[j], dx[i + 1] - dx[i], dy[j + 1] - dy[j]};
                if (s.w <= 0 || s.h <= 0 || d.w <= 0 || d.h <= 0) continue;
                SDL_SoftStretchLinear(from, &s, out, &d);
            }
    });
    if (!copy.texture) return {};
    keepForm(Scaled{w, h, slices, true, copy.texture, renderer, lastUse(), tw, th, copy});
    return copy;
}

void Picture::dropNative() {
    std::lock_guard lock(mutex_);
    if (scaledAhead_) SDL_FreeSurface(scaledAhead_);
    scaledAhead_ = nullptr;
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureOwner_ = nullptr;
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void Picture::releaseTextures() {
    for (auto& sc : scaled_)
        if (sc.texture) SDL_DestroyTexture(sc.texture);
    scaled_.clear();
    if (!texture_) return;
    if (!lazy_ && !surface_ && textureSoftware_) {
        // Made in memory: its pixels live only in the texture. Keep them for the next renderer.
        Pixels p = pixels();
        SDL_Surface* copy = p ? SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(p.surface()),
                                                         SDL_PIXELFORMAT_ARGB8888, 0)
                              : nullptr;
        std::lock_guard lock(mutex_);
        surface_ = copy;
    }
    std::lock_guard lock(mutex_);
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    textureOwner_ = nullptr;
}

size_t Picture::residentBytes() const {
    size_t bytes = 0;
    {
        std::lock_guard lock(mutex_);
        if (surface_) bytes += bytesOf(surface_->w, surface_->h);
        if (texture_) bytes += bytesOf(width_, height_);
        if (scaledAhead_) bytes += bytesOf(scaledAhead_->w, scaledAhead_->h);
    }
    for (const auto& sc : scaled_)
        bytes += bytesOf(sc.textureW, sc.textureH);
    return bytes;
}

size_t Picture::dropFormsUnusedSince(uint64_t frame) {
    const size_t before = residentBytes();
    {
        // Pixels decoded beside a texture (to make another picture from them) are not needed,
        // nor a copy made ahead for a screen that closed before it was drawn.
        std::lock_guard lock(mutex_);
        if (scaledAhead_ && lastUse() < frame) {
            SDL_FreeSurface(scaledAhead_);
            scaledAhead_ = nullptr;
        }
        if (surface_ && texture_ && (lazy_ || textureSoftware_)) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    // Drawn only scaled lately: the full-size pixels go first (a file can give them again), so
    // that the size drawn stays as the last form, the smaller of the two.
    if (lazy_ && nativeUse_ < frame && !scaled_.empty() && resident()) dropNative();
    const bool native = resident();
    std::vector<Scaled> kept, expired;
    for (const auto& sc : scaled_)
        (sc.lastUse >= frame ? kept : expired).push_back(sc);
    if (!native && kept.empty() && !expired.empty()) {
        // The last form stays until the budget needs it.
        auto newest = std::max_element(
            expired.begin(), expired.end(),
            [](const Scaled& a, const Scaled& b) { return a.lastUse < b.lastUse; });
        kept.push_back(*newest);
        expired.erase(newest);
    }
    for (auto& sc : expired)
        SDL_DestroyTexture(sc.texture);
    scaled_ = std::move(kept);
    return before - residentBytes();
}

size_t Picture::release() {
    if (!lazy_) return 0;
    {
        std::lock_guard lock(mutex_);
        if (requested_) return 0;
    }
    const size_t before = residentBytes();
    for (auto& sc : scaled_)
        if (sc.texture) SDL_DestroyTexture(sc.texture);
    scaled_.clear();
    dropNative();
    return before;
}

std::vector<Picture::Holding> Picture::holdings() {
    std::vector<Holding> all;
    LivePictures& live = livePictures();
    std::lock_guard lock(live.mutex);
    for (const Picture* p : live.all)
        if (const size_t bytes = p->residentBytes()) all.push_back({p->name(), bytes, p->lazy_});
    return all;
}

// --- PictureCache -----------------------------------------------------------------------------

PictureCache& PictureCache::instance() {
    static PictureCache cache;
    return cache;
}

std::shared_ptr<Picture> PictureCache::get(const std::string& name) {
    {
        std::lock_guard lock(mutex_);
        auto it = pictures_.find(name);
        if (it != pictures_.end()) return it->second;
    }
    // Only the file is looked for here; its pixels are decoded when first needed.
    std::shared_ptr<Picture> picture;
    if (Assets::isSafeName(name) && Assets::exists(name)) picture = Picture::fromAsset(name);
    if (!picture) DebugLog::errorf("Picture '%s' is not in the content folder", name.c_str());
    std::lock_guard lock(mutex_);
    auto [it, inserted] = pictures_.emplace(name, picture);
    return it->second;
}

bool PictureCache::exists(const std::string& name) {
    return get(name) != nullptr;
}

void PictureCache::releaseTextures() {
    // Nothing may still be decoding into a picture whose textures go.
    PictureLoader::instance().stop();
    RoundPictures::instance().clear();
    TranslucentFill::instance().clear();
    std::lock_guard lock(mutex_);
    // Pictures of the content folder are decoded again on the next renderer.
    for (auto& [name, picture] : pictures_)
        if (picture) picture->releaseTextures();
}

void PictureCache::clear() {
    PictureLoader::instance().stop();
    std::lock_guard lock(mutex_);
    pictures_.clear();
}

void PictureCache::beginFrame() {
    ++frame_;
    missing_ = 0;
    // A screen shown again brings its pictures back: those of the screen it replaced (not drawn
    // in the last two frames) make room for them now, so the two are never held together.
    if (decoded_.exchange(false, std::memory_order_relaxed))
        trim(2);
    else if (frame_ % kTrimEveryFrames == 0)
        trim();
}

void PictureCache::trim(uint64_t idleFrames) {
    std::vector<std::shared_ptr<Picture>> all;
    {
        std::lock_guard lock(mutex_);
        for (auto& [name, picture] : pictures_)
            if (picture) all.push_back(picture);
    }
    const uint64_t keepSince = frame_ > kKeepFrames ? frame_ - kKeepFrames : 0;
    RoundPictures::instance().dropUnusedSince(keepSince);
    size_t held = 0;
    for (auto& p : all) {
        p->dropFormsUnusedSince(keepSince);
        if (p->reloadable()) held += p->residentBytes();
    }
    if (held <= budget_) return;
    // Over the budget: the pictures of closed screens go, least recently drawn first.
    const uint64_t idleSince = frame_ > idleFrames ? frame_ - idleFrames : 0;
    // A picture decoded for a screen that has not shown yet (a scene built in the background)
    // waits the whole second: it is about to be drawn.
    const uint64_t longIdleSince = frame_ > kTrimEveryFrames ? frame_ - kTrimEveryFrames : 0;
    std::vector<std::shared_ptr<Picture>> idle;
    for (auto& p : all)
        if (p->reloadable() && p->lastUse() < idleSince && p->residentBytes() > 0 &&
            (!p->awaitingFirstDraw() || p->lastUse() < longIdleSince))
            idle.push_back(p);
    std::sort(idle.begin(), idle.end(),
              [](const auto& a, const auto& b) { return a->lastUse() < b->lastUse(); });
    for (auto& p : idle) {
        if (held <= budget_) break;
        held -= std::min(held, p->release());
    }
}

size_t PictureCache::residentBytes() {
    std::lock_guard lock(mutex_);
    size_t bytes = 0;
    for (auto& [name, picture] : pictures_)
        if (picture) bytes += picture->residentBytes();
    return bytes;
}

}  // namespace eng
