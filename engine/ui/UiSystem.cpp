#include "engine/ui/UiSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/FrameDirty.h"
#include "engine/core/Scene.h"
#include "engine/platform/MediaModule.h"
#include "engine/render/Picture.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace eng {

UiSystem::UiSystem(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {}

void UiSystem::setScreenSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    FrameDirty::mark();
}

std::vector<Canvas*> UiSystem::canvases(Scene& scene) {
    std::vector<Canvas*> out;
    for (size_t i = 0; i < scene.root().childCount(); ++i) {
        Object* o = scene.root().child(i);
        if (!o->activeInHierarchy()) continue;
        if (auto* c = o->getComponent<Canvas>()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](Canvas* a, Canvas* b) { return a->sortOrder() < b->sortOrder(); });
    return out;
}

void UiSystem::layout(Scene& scene) {
    if (layoutValid_ && !FrameDirty::isDirty()) return;
    const Vec2 screen(static_cast<float>(width_), static_cast<float>(height_));
    bool first = true;
    for (Canvas* canvas : canvases(scene)) {
        Object& o = canvas->object();
        const auto* scaler = o.getComponent<CanvasScaler>();
        const float scale = scaler ? scaler->scaleFor(screen) : 1.0f;
        if (first || canvas->sortOrder() >= 0) mainScale_ = scale;
        first = false;
        const Rect full{{0, 0}, screen / scale};
        // Texts are measured at the drawn size: another scale changes every text's size.
        if (scale != Text::measureScale()) forceLayout_ = true;
        Text::setMeasureScale(scale);
        const Object::LayoutInputs in{full, full.min, full.min, {1, 1}, 0};
        if (!forceLayout_ && o.layoutUpToDate(in)) continue;
        o.rect().setWorld(full, {1, 1}, 0);
        for (auto& c : o.components())
            if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->layoutChildren(o, full);
        for (size_t i = 0; i < o.childCount(); ++i)
            layoutObject(*o.child(i), full, full.min, full.min, {1, 1}, 0);
        o.layoutDone(in);
    }
    layoutValid_ = true;
    forceLayout_ = false;
}

void UiSystem::layoutObject(Object& o, const Rect& parentLocal, Vec2 parentPivotLocal,
                            Vec2 parentPivotWorld, Vec2 scale, float rotation) {
    if (!o.activeInHierarchy()) return;
    // A subtree where nothing changed, in the same place as last time, keeps its layout.
    const Object::LayoutInputs in{parentLocal, parentPivotLocal, parentPivotWorld, scale, rotation};
    if (!forceLayout_ && o.layoutUpToDate(in)) return;
    for (auto& c : o.components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->layoutSelf(o, parentLocal);
    RectTransform& rt = o.rect();
    const Rect local = rt.computeRect(parentLocal);
    const Vec2 pivotLocal = local.min + local.size * rt.pivot();
    // Into world units through the ancestors' scale, about their pivots.
    const Vec2 pivotWorld = parentPivotWorld + (pivotLocal - parentPivotLocal) * scale;
    const Vec2 ownScale = scale * rt.localScale();
    const Rect world{pivotWorld - local.size * rt.pivot() * ownScale, local.size * ownScale};
    const float ownRotation = rotation + rt.rotation();
    rt.setWorld(world, ownScale, ownRotation);
    for (auto& c : o.components())
        if (auto* lc = dynamic_cast<LayoutController*>(c.get())) lc->layoutChildren(o, local);
    for (size_t i = 0; i < o.childCount(); ++i)
        layoutObject(*o.child(i), local, pivotLocal, pivotWorld, ownScale, ownRotation);
    o.layoutDone(in);
}

void UiSystem::render(Scene& scene) {
    drewLastFrame_ = false;
    PictureCache& pictures = PictureCache::instance();
    pictures.beginFrame();
    // Texts of closed screens give their textures back too, under a budget of their own.
    if (pictures.frame() % 30 == 0) Text::releaseUnseenTextures(pictures.frame(), kTextBudget);
    if (!FrameDirty::isDirty() && !forceRedraw_) return;
    if (drawOnDemand_ && !forceRedraw_) return;
    layout(scene);
    // A media module is loading on a decoding thread (the first clip or camera), holding the
    // system's library loader all along; drawing (not the layout) may need the loader too (a GL
    // driver that compiles each new shader with a JIT asks it every time) and would wait for the
    // whole load. The last frame stays on screen instead, half a second at most; a drawing asked
    // for (a screenshot) is never held.
    if (!forceRedraw_ && MediaModule::loading()) {
        const uint64_t now = SDL_GetTicks64();
        if (mediaHoldSince_ == 0) mediaHoldSince_ = now;
        if (now - mediaHoldSince_ < kMaxMediaHoldMs) {
            FrameDirty::mark();
            return;
        }
    } else {
        mediaHoldSince_ = 0;
    }
    SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    skipBelow_ = coveredGraphics(scene);
    hidden_.solve();
    graphicIndex_ = 0;
    hiddenLastFrame_ = 0;
    for (Canvas* canvas : canvases(scene)) {
        Object& o = canvas->object();
        const auto* scaler = o.getComponent<CanvasScaler>();
        const float scale =
            scaler ? scaler->scaleFor(Vec2(static_cast<float>(width_), static_cast<float>(height_)))
                   : 1.0f;
        if (canvas->renderMode() == RenderMode::CameraSpace && draw3D_) draw3D_(renderer_, *canvas);
        RenderContext ctx(renderer_, width_, height_, scale);
        drawObject(o, ctx);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    FrameDirty::clear();
    forceRedraw_ = false;
    // A screen opened again waits for the pictures that were released while it was closed: the
    // last frame stays on screen (a few frames at most) rather than showing it without them.
    if (pictures.missingThisFrame() > 0 && heldFrames_ < kMaxHeldFrames) {
        ++heldFrames_;
        FrameDirty::mark();
        return;
    }
    heldFrames_ = 0;
    drewLastFrame_ = true;
    ++framesDrawn_;
}

void UiSystem::drawObject(Object& o, RenderContext& ctx) {
    if (!o.activeInHierarchy()) return;
    const RectTransform& rt = o.rect();
    const Mask* mask = o.getComponent<Mask>();
    const bool wasRound = ctx.roundMask;
    // A round mask's own picture is its shape: it is cut to the circle too.
    if (mask && mask->round()) ctx.roundMask = true;
    ctx.object = &o;
    ctx.worldRect = rt.worldRect();
    ctx.worldRotation = rt.worldRotation();
    ctx.pivot = rt.pivot();
    const bool seen = !ctx.clippedAway(ctx.worldRect) || ctx.worldRotation != 0;
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get())) {
            // Graphics under an opaque full-screen picture, or wholly under opaque pictures drawn
            // after them, would be painted over: not drawn.
            const int at = graphicIndex_++;
            if (at < skipBelow_ || !seen) continue;
            if (hidden_.hidden(static_cast<size_t>(at))) {
                ++hiddenLastFrame_;
                continue;
            }
            ctx.object = &o;
            ctx.worldRect = rt.worldRect();
            g->draw(ctx);
        }
    if (mask) ctx.pushClip(rt.worldRect());
    for (size_t i = 0; i < o.childCount(); ++i)
        drawObject(*o.child(i), ctx);
    if (mask) ctx.popClip();
    ctx.roundMask = wasRound;
}

int UiSystem::coveredGraphics(Scene& scene) {
    int index = 0, cover = 0;
    hidden_.clear();
    for (Canvas* canvas : canvases(scene)) {
        // A 3D layer is drawn between canvases: nothing is skipped then.
        if (canvas->renderMode() == RenderMode::CameraSpace) {
            hidden_.clear();
            return 0;
        }
        const auto* scaler = canvas->object().getComponent<CanvasScaler>();
        const float scale =
            scaler ? scaler->scaleFor(Vec2(static_cast<float>(width_), static_cast<float>(height_)))
                   : 1.0f;
        findCover(canvas->object(), scale, false, index, cover);
    }
    return cover;
}

void UiSystem::findCover(Object& o, float scale, bool masked, int& index, int& cover) {
    if (!o.activeInHierarchy()) return;
    const RectTransform& rt = o.rect();
    for (auto& c : o.components()) {
        auto* g = dynamic_cast<Graphic*>(c.get());
        if (!g) continue;
        const int at = index++;
        auto* image = dynamic_cast<Image*>(g);
        // A round mask's own picture is cut to its circle: it covers no rectangle.
        const Mask* own = o.getComponent<Mask>();
        hidden_.add(image ? touchedBy(*image, rt, scale) : HiddenGraphics::Box{},
                    image && !masked && !(own && own->round()) ? paintedBy(*image, rt, scale)
                                                               : HiddenGraphics::Box{});
        if (masked || !image || !image->coversOpaquely() || rt.worldRotation() != 0) continue;
        const Rect& r = rt.worldRect();
        // In screen pixels, the picture must reach every edge.
        if (r.min.x * scale <= 0 && r.min.y * scale <= 0 && r.max().x * scale >= width_ &&
            r.max().y * scale >= height_)
            cover = at;
    }
    const bool maskedBelow = masked || o.getComponent<Mask>() != nullptr;
    for (size_t i = 0; i < o.childCount(); ++i)
        findCover(*o.child(i), scale, maskedBelow, index, cover);
}

namespace {

bool whole(float v) {
    return std::fabs(v - std::round(v)) < 1e-3f;
}

}  // namespace

HiddenGraphics::Box UiSystem::touchedBy(const Image&, const RectTransform& rt, float scale) const {
    // A picture keeps to its rectangle unless it is turned: the pixels it reaches, with one
    // more past an edge that falls inside a pixel, for the renderer's rounding.
    const Rect& r = rt.worldRect();
    if (rt.worldRotation() != 0 || r.size.x <= 0 || r.size.y <= 0) return {};
    const float x = r.min.x * scale, y = height_ - (r.min.y + r.size.y) * scale;
    const float x1 = x + r.size.x * scale, y1 = y + r.size.y * scale;
    const auto low = [](float v) {
        return static_cast<int>(whole(v) ? std::round(v) : std::floor(v));
    };
    const auto high = [](float v) {
        return static_cast<int>(whole(v) ? std::round(v) : std::ceil(v) + 1);
    };
    HiddenGraphics::Box b{low(x), low(y), high(x1), high(y1)};
    // What lies off screen is never seen.
    b.x0 = std::max(b.x0, 0);
    b.y0 = std::max(b.y0, 0);
    b.x1 = std::min(b.x1, width_);
    b.y1 = std::min(b.y1, height_);
    return b;
}

HiddenGraphics::Box UiSystem::paintedBy(const Image& image, const RectTransform& rt,
                                        float scale) const {
    // Only the whole pixels an opaque, unturned picture surely paints: an edge inside a pixel
    // loses that pixel, and a far edge one more when the near one was inside a pixel too.
    const Rect& r = rt.worldRect();
    if (!image.coversOpaquely() || rt.worldRotation() != 0 || r.size.x <= 0 || r.size.y <= 0)
        return {};
    const float x = r.min.x * scale, y = height_ - (r.min.y + r.size.y) * scale;
    const float w = r.size.x * scale, h = r.size.y * scale;
    const auto near = [](float v) {
        return static_cast<int>(whole(v) ? std::round(v) : std::ceil(v));
    };
    const auto far = [](float v, float size) {
        const float end = v + size;
        return static_cast<int>(whole(v) && whole(size) ? std::round(end) : std::floor(end) - 1);
    };
    return {near(x), near(y), far(x, w), far(y, h)};
}

Vec2 UiSystem::screenToCanvas(Vec2 px) const {
    return Vec2(px.x / mainScale_, (height_ - px.y) / mainScale_);
}

Vec2 UiSystem::canvasToScreen(Vec2 c) const {
    return Vec2(c.x * mainScale_, height_ - c.y * mainScale_);
}

Object* UiSystem::raycast(Scene& scene, Vec2 p) {
    layout(scene);
    auto list = canvases(scene);
    // Topmost canvas first; within it, later siblings lie on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        bool blocked = false;
        if (Object* hit = raycastObject((*it)->object(), p, blocked)) return hit;
    }
    return nullptr;
}

Object* UiSystem::raycastObject(Object& o, Vec2 p, bool& blocked) {
    if (!o.activeInHierarchy()) return nullptr;
    const bool inside = o.rect().worldRect().contains(p);
    // A mask hides what lies outside it from the finger as well as from the eye.
    if (!inside && o.getComponent<Mask>()) return nullptr;
    for (size_t i = o.childCount(); i-- > 0;)
        if (Object* hit = raycastObject(*o.child(i), p, blocked)) return hit;
    if (!inside) return nullptr;
    for (auto& c : o.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()))
            if (g->raycastTarget()) return &o;
    return nullptr;
}

}  // namespace eng
