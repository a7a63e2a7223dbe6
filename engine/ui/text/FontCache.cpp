/*
 * Opens fonts on demand through SDL_ttf and remembers both the fonts and the text widths measured
 * with them. font() clamps the size, looks in fonts_, and on a miss calls open(), which builds the
 * path and records each real opening in owned_. The destructor closes from owned_, since several
 * fonts_ entries can share one pointer. width() keys its memo by font address, which stays unique
 * because no font is closed before the cache is destroyed.
 */
#include "engine/ui/text/FontCache.h"
#include "engine/platform/DebugLog.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace eng {

namespace {

const char* fileName(FontFace face) {
    switch (face) {
        case FontFace::Bold:
            return "DejaVuSans-Bold.ttf";
        case FontFace::Italic:
            return "DejaVuSans-Oblique.ttf";
        case FontFace::BoldItalic:
            return "DejaVuSans-BoldOblique.ttf";
        case FontFace::Regular:
            break;
    }
    return "DejaVuSans.ttf";
}

}  // namespace

FontFace faceFor(bool bold, bool italic) {
    if (bold) return italic ? FontFace::BoldItalic : FontFace::Bold;
    return italic ? FontFace::Italic : FontFace::Regular;
}

FontCache::FontCache(std::string contentDir) : contentDir_(std::move(contentDir)) {
    if (!contentDir_.empty() && contentDir_.back() != '/' && contentDir_.back() != '\\') {
        contentDir_ += '/';
    }
    // TTF_Init counts its callers, so every cache can pair its own init with a quit.
    ttfReady_ = TTF_Init() == 0;
    if (!ttfReady_) {
        DebugLog::errorf("Text: cannot start the font renderer: %s", TTF_GetError());
    }
}

FontCache::~FontCache() {
    // Fonts must be closed before TTF_Quit, which may shut the library down under them.
    for (TTF_Font* font : owned_)
        TTF_CloseFont(font);
    if (ttfReady_) TTF_Quit();
}

std::string FontCache::defaultContentDir() {
    char* base = SDL_GetBasePath();
    std::string dir = base != nullptr ? std::string(base) + "content/" : std::string("content/");
    SDL_free(base);
    return dir;
}

TTF_Font* FontCache::font(FontFace face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const auto key = std::make_pair(face, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    TTF_Font* opened = open(face, pixelSize);
    // The fallback goes back through font(), so the regular face is itself cached and shared; the
    // Regular check ends the recursion after one step.
    if (opened == nullptr && face != FontFace::Regular) opened = font(FontFace::Regular, pixelSize);
    // A null result is stored too, so a face that failed at this size is not tried again from
    // disk.
    fonts_[key] = opened;
    return opened;
}

int FontCache::width(TTF_Font* font, std::string_view text) {
    if (font == nullptr || text.empty()) return 0;
    // The pointer's raw bytes come first and have a fixed length, so the same text in two fonts
    // gives two distinct keys.
    widthKey_.assign(reinterpret_cast<const char*>(&font), sizeof font);
    widthKey_.append(text);
    if (auto found = widths_.find(widthKey_); found != widths_.end()) return found->second;
    int w = 0, h = 0;
    // The key ends with the text: its terminated copy is what TTF_SizeUTF8 wants.
    if (TTF_SizeUTF8(font, widthKey_.c_str() + sizeof font, &w, &h) != 0) w = 0;
    // The whole memo is dropped at the limit rather than evicting single entries; later calls
    // simply measure again.
    if (widths_.size() >= kMostWidths) widths_.clear();
    widths_.emplace(widthKey_, w);
    return w;
}

bool FontCache::available() {
    return font(FontFace::Regular, 16) != nullptr;
}

TTF_Font* FontCache::open(FontFace face, int pixelSize) {
    if (!ttfReady_) return nullptr;
    const std::string path = contentDir_ + "fonts/" + fileName(face);
    // At the default 72 dpi a point is a pixel, so the size asked for is the em size in pixels.
    TTF_Font* opened = TTF_OpenFont(path.c_str(), pixelSize);
    // The flag is per face, not per size, so a missing file logs once however many sizes are
    // requested.
    auto& reported = reported_[static_cast<int>(face)];
    if (opened == nullptr && !reported) {
        reported = true;
        SDL_LogError(
            SDL_LOG_CATEGORY_APPLICATION, "Text: cannot open font %s: %s%s", path.c_str(),
            TTF_GetError(),
            face == FontFace::Regular ? " (texts are not drawn)" : " (using the regular face)");
    }
    if (opened != nullptr) owned_.push_back(opened);
    return opened;
}

}  // namespace eng
