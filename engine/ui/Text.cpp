#include "engine/ui/Text.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <unordered_set>
#include <vector>

#include "engine/core/FrameDirty.h"
#include "engine/core/Object.h"
#include "engine/platform/Assets.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/TextServices.h"

namespace eng {

namespace {
TextServices* gServices = nullptr;
std::unique_ptr<TextServices> gOwnServices;

// Texts that hold a texture. Texts are built on the loading thread too, so the set has a lock;
// textures are made and freed on the main thread only.
std::mutex gTexturedMutex;
std::unordered_set<Text*> gTextured;
}  // namespace

TextServices& Text::services() {
    if (!gServices) {
        const std::string sheet = Assets::path("images/sprites/sprites.xml");
        gOwnServices = std::make_unique<TextServices>(
            Assets::root(), Assets::exists("images/sprites/sprites.xml") ? sheet : std::string());
        gServices = gOwnServices.get();
    }
    return *gServices;
}

void Text::setServices(TextServices* services) {
    gServices = services;
}

Text::Text() {
    raycastTarget_ = false;
}

// A copy renders for itself: the texture belongs to the original.
Text::Text(const Text& other)
    : ComponentOf<Text, Graphic>(other),
      LayoutElement(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      hAlign_(other.hAlign_),
      vAlign_(other.vAlign_),
      wrap_(other.wrap_),
      bold_(other.bold_),
      italic_(other.italic_),
      rich_(other.rich_),
      lineSpacing_(other.lineSpacing_),
      overflow_(other.overflow_),
      blur_(other.blur_) {}

Text::~Text() {
    releaseTexture();
}

void Text::releaseTexture() {
    if (!texture_) return;
    SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    std::lock_guard lock(gTexturedMutex);
    gTextured.erase(this);
}

size_t Text::textureBytes() {
    std::lock_guard lock(gTexturedMutex);
    size_t bytes = 0;
    for (const Text* t : gTextured)
        bytes += static_cast<size_t>(t->textureW_) * static_cast<size_t>(t->textureH_) * 4;
    return bytes;
}

void Text::releaseUnseenTextures(uint64_t frame, size_t budget) {
    constexpr uint64_t kIdleFrames = 30;
    std::vector<Text*> unseen;
    size_t bytes = 0;
    {
        std::lock_guard lock(gTexturedMutex);
        for (Text* t : gTextured) {
            bytes += static_cast<size_t>(t->textureW_) * static_cast<size_t>(t->textureH_) * 4;
            if (t->lastDrawn_ + kIdleFrames < frame) unseen.push_back(t);
        }
    }
    if (bytes <= budget) return;
    std::sort(unseen.begin(), unseen.end(),
              [](const Text* a, const Text* b) { return a->lastDrawn_ < b->lastDrawn_; });
    for (Text* t : unseen) {
        if (bytes <= budget) break;
        bytes -= std::min(bytes, static_cast<size_t>(t->textureW_) * t->textureH_ * 4);
        t->releaseTexture();
        // Its drawing went with its texture: drawn again when shown.
        t->rendered_.invalidate();
    }
}

void Text::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    markLayoutChanged();
}

std::string Text::visibleText() const {
    return stripRichText(text_);
}

void Text::setFontSize(float size) {
    if (size == fontSize_) return;
    fontSize_ = size;
    markLayoutChanged();
}

void Text::setAlignment(HAlign h, VAlign v) {
    hAlign_ = h;
    vAlign_ = v;
    markLayoutChanged();
}

void Text::setWrap(bool on) {
    wrap_ = on;
    markLayoutChanged();
}

void Text::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    markLayoutChanged();
}

void Text::setBold(bool on) {
    bold_ = on;
    markLayoutChanged();
}

void Text::setRichText(bool on) {
    rich_ = on;
    markLayoutChanged();
}

void Text::setItalic(bool on) {
    italic_ = on;
    markLayoutChanged();
}

void Text::setBlur(float units) {
    blur_ = std::isfinite(units) ? std::clamp(units, 0.0f, 64.0f) : 0.0f;
    markLayoutChanged();
}

void Text::setOverflow(TextOverflow overflow) {
    overflow_ = overflow;
    markLayoutChanged();
}

Text::Fitting Text::fitting(float x, float y, float w, float h, float pixelsPerUnit) const {
    Fitting f;
    if (text_.empty()) return f;
    const int pixelSize = std::max(
        1,
        static_cast<int>(std::lround(fontSize_ * pixelsPerUnit * object().rect().worldScale().y)));
    const TextLayoutOptions o = optionsFor(w, h, pixelSize);
    std::vector<TextRun> runs;
    if (rich_) {
        runs = parseRichText(markup());
    } else {
        runs.push_back(TextRun{});
        runs.back().text = text_;
    }
    const LaidOutText laid = services().layout().layout(runs, o);
    for (size_t i = 0; i < laid.lines().size(); ++i)
        f.shown += (i ? "\n" : "") + laid.lineText(i);
    f.scale = static_cast<float>(laid.fontSize()) / static_cast<float>(pixelSize);
    // Wrapped lines end at spaces the joined lines do not keep: only a one-line text is cut.
    f.fitted = laid.fontSize() != pixelSize || (!wrap_ && f.shown != laid.visibleText());
    if (wrap_) f.shown = laid.visibleText();
    // A wrapped text taller than its box by more than a line's inner spacing runs out of it.
    f.spills = wrap_ && laid.height() > o.boxHeight + pixelSize / 4;
    const int left = static_cast<int>(std::round(x)), top = static_cast<int>(std::round(y));
    f.x = left + laid.bounds().x;
    f.y = top + laid.bounds().y;
    f.w = laid.bounds().w;
    f.h = laid.bounds().h;
    return f;
}

TextLayoutOptions Text::optionsFor(float w, float h, int pixelSize) const {
    TextLayoutOptions o;
    o.fontSize = pixelSize;
    o.color = Color{color_.r, color_.g, color_.b, 255};
    o.boxWidth = std::max(1, static_cast<int>(std::lround(w)));
    o.boxHeight = std::max(1, static_cast<int>(std::lround(h)));
    o.wrap = wrap_;
    o.hAlign = hAlign_;
    o.vAlign = vAlign_;
    o.lineSpacing = lineSpacing_;
    // A box less than a pixel wide is no box: the text is placed against a point.
    o.overflow = w >= 1 ? overflow_ : TextOverflow::Visible;
    // The softness scales with the text, as its letters do.
    if (blur_ > 0 && fontSize_ > 0)
        o.blur = std::max(1, static_cast<int>(std::lround(blur_ * pixelSize / fontSize_)));
    return o;
}

std::string Text::markup() const {
    if (!bold_ && !italic_) return text_;
    std::string m;
    if (bold_) m += "<b>";
    if (italic_) m += "<i>";
    m += text_;
    if (italic_) m += "</i>";
    if (bold_) m += "</b>";
    return m;
}

void Text::draw(RenderContext& ctx) {
    if (text_.empty() || color_.a == 0) return;
    const SDL_FRect box = ctx.toScreen(ctx.worldRect);
    const TextLayoutOptions o =
        optionsFor(box.w, box.h,
                   std::max(1, static_cast<int>(std::lround(fontSize_ * ctx.scale() *
                                                            object().rect().worldScale().y))));
    const TextMarkup mode = rich_ ? TextMarkup::Rich : TextMarkup::Plain;
    // A software renderer's texture is plain memory: the text is drawn straight into it, never
    // held twice on the way (a long recipe's steps are megabytes, and copying them took
    // milliseconds).
    // A soft text is blurred from a drawing of its own, larger than its letters.
    const bool direct = ctx.softwareRenderer() && blur_ <= 0;
    rendered_.update(services(), rich_ ? markup() : text_, o, mode, !direct);
    if (!texture_ || textureOwner_ != ctx.renderer() || textureVersion_ != rendered_.version()) {
        releaseTexture();
        if (direct ? !drawIntoTexture(ctx.renderer())
                   : !textureFromSurface(ctx.renderer(), o, mode))
            return;
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        textureOwner_ = ctx.renderer();
        textureVersion_ = rendered_.version();
        std::lock_guard lock(gTexturedMutex);
        gTextured.insert(this);
    }
    lastDrawn_ = PictureCache::instance().frame();
    SDL_SetTextureAlphaMod(texture_,
                           static_cast<Uint8>(std::clamp(color_.a * ctx.alpha, 0.0f, 255.0f)));
    const auto& bounds = rendered_.layout().bounds();
    const float margin = static_cast<float>(rendered_.margin());
    const SDL_FRect dst{std::round(box.x) + bounds.x - margin,
                        std::round(box.y) + bounds.y - margin, static_cast<float>(textureW_),
                        static_cast<float>(textureH_)};
    SDL_RenderCopyF(ctx.renderer(), texture_, nullptr, &dst);
}

bool Text::drawIntoTexture(SDL_Renderer* renderer) {
    const TextRect& b = rendered_.layout().bounds();
    if (!rendered_.layout().hasInk() || b.w <= 0 || b.h <= 0) return false;
    texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 b.w, b.h);
    if (!texture_) return false;
    void* pixels = nullptr;
    int pitch = 0;
    bool drawn = false;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
        if (SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(pixels, b.w, b.h, 32, pitch,
                                                                   SDL_PIXELFORMAT_ARGB8888)) {
            drawn = rendered_.drawInto(services(), view);
            SDL_FreeSurface(view);
        }
        SDL_UnlockTexture(texture_);
    }
    if (!drawn) {
        SDL_DestroyTexture(texture_);
        texture_ = nullptr;
        return false;
    }
    textureW_ = b.w;
    textureH_ = b.h;
    return true;
}

bool Text::textureFromSurface(SDL_Renderer* renderer, const TextLayoutOptions& o, TextMarkup mode) {
    if (!rendered_.surface() && (rendered_.surfaceReleased() || rendered_.undrawn())) {
        // The pixels went with the last texture (a new renderer), or were never drawn: draw
        // the text again.
        rendered_.invalidate();
        rendered_.update(services(), rich_ ? markup() : text_, o, mode);
    }
    SDL_Surface* surface = rendered_.surface();
    if (!surface) return false;
    texture_ = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture_) return false;
    textureW_ = surface->w;
    textureH_ = surface->h;
    // One form: the texture holds the pixels now.
    rendered_.releaseSurface();
    return true;
}

Vec2 Text::preferredSize(float maxWidth) {
    // Measured at the pixel size it will be drawn at: glyph widths do not scale linearly with
    // the font size, so a text measured at another size would wrap differently when drawn.
    const float scale = measureScale_ > 0 ? measureScale_ : 1.0f;
    if (measured_.valid && measured_.text == text_ && measured_.maxWidth == maxWidth &&
        measured_.scale == scale && measured_.fontSize == fontSize_ && measured_.rich == rich_ &&
        measured_.bold == bold_ && measured_.italic == italic_ && measured_.wrap == wrap_)
        return measured_.size;
    TextLayoutOptions o;
    o.fontSize = std::max(1, static_cast<int>(std::lround(fontSize_ * scale)));
    o.boxWidth = wrap_ && maxWidth > 0 ? static_cast<int>(std::floor(maxWidth * scale)) : 0;
    o.wrap = wrap_;
    o.lineSpacing = lineSpacing_;
    std::vector<TextRun> runs;
    if (rich_) {
        runs = parseRichText(markup());
    } else {
        TextRun plain;
        plain.text = text_;
        runs.push_back(plain);
    }
    const LaidOutText laid = services().layout().layout(runs, o);
    int lineBottom = 0;
    for (auto& line : laid.lines())
        lineBottom = std::max(lineBottom, line.y + line.height);
    // As wide as line breaking needs, so that a box sized to the text keeps its lines whole.
    int width = 0;
    for (auto& line : laid.lines())
        width = std::max({width, line.width, line.breakWidth});
    measured_ = Measured{true,  text_, maxWidth, scale, fontSize_,
                         rich_, bold_, italic_,  wrap_, Vec2(width / scale, lineBottom / scale)};
    return measured_.size;
}

void Text::setMeasureScale(float pixelsPerUnit) {
    measureScale_ = pixelsPerUnit;
}

}  // namespace eng
