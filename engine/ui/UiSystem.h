#pragma once

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Types.h"
#include "engine/ui/HiddenGraphics.h"

// SDL stays inside the engine: its types are only named here.
struct SDL_Renderer;

namespace eng {

class Canvas;
class Graphic;
class Image;
class Object;
class RectTransform;
class RenderContext;

/// Lays out and draws every canvas of the scene, and finds what lies under a point.
///
/// The layout pass runs at most once per frame and only when something marked the frame dirty;
/// a frame in which nothing changed is neither drawn nor presented.
class UiSystem : public FrameSystem {
  public:
    UiSystem(SDL_Renderer* renderer, int width, int height);

    void setScreenSize(int width, int height);
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }
    SDL_Renderer* renderer() const { return renderer_; }

    /// Brings every world rectangle up to date (cheap when nothing changed).
    void layout(Scene& scene);
    void render(Scene& scene) override;
    /// Draws even if nothing changed (screenshots, window exposure).
    void forceRedraw() { forceRedraw_ = true; }
    /// Draws only when asked with forceRedraw (a script played offscreen: nobody looks between
    /// its screenshots, and the layout still runs for every tap).
    void setDrawOnDemand(bool on) { drawOnDemand_ = on; }
    /// True when the last render call drew a new frame (the host presents only then).
    bool drewLastFrame() const { return drewLastFrame_; }
    uint64_t framesDrawn() const { return framesDrawn_; }
    /// Pictures the last drawn frame skipped because opaque pictures drawn after them covered
    /// them wholly (those under a full-screen cover not counted).
    int hiddenLastFrame() const { return hiddenLastFrame_; }

    /// Canvas scale of the topmost canvas (pixels per canvas unit).
    float mainScale() const { return mainScale_; }
    /// Screen pixels (y down) to canvas units (y up) of the main canvas.
    Vec2 screenToCanvas(Vec2 pixels) const;
    Vec2 canvasToScreen(Vec2 canvas) const;

    /// The topmost active raycast target under a point in canvas units, or null.
    Object* raycast(Scene& scene, Vec2 canvasPoint);

    /// Hook for a 3D layer drawn behind camera-space canvases.
    using Draw3D = std::function<void(SDL_Renderer*, const Canvas&)>;
    void setDraw3D(Draw3D draw) { draw3D_ = std::move(draw); }

    /// Background colour behind every canvas.
    void setClearColor(Color c) { clear_ = c; }

  private:
    void layoutObject(Object& o, const Rect& parentLocal, Vec2 parentPivotLocal,
                      Vec2 parentPivotWorld, Vec2 scale, float rotation);
    void drawObject(Object& o, RenderContext& ctx);
    Object* raycastObject(Object& o, Vec2 p, bool& blocked);
    /// How many graphics, in drawing order, lie under the last opaque picture that fills the
    /// whole screen (they would be painted over).
    int coveredGraphics(Scene& scene);
    void findCover(Object& o, float scale, bool masked, int& index, int& cover);
    // The screen pixels a picture may touch, and those it surely paints opaque (empty unless it
    // is opaque), for the hidden graphics.
    HiddenGraphics::Box touchedBy(const Image& image, const RectTransform& rt, float scale) const;
    HiddenGraphics::Box paintedBy(const Image& image, const RectTransform& rt, float scale) const;
    std::vector<Canvas*> canvases(Scene& scene);

    SDL_Renderer* renderer_;
    int width_, height_;
    float mainScale_ = 1;
    bool forceRedraw_ = true;
    bool drawOnDemand_ = false;
    int skipBelow_ = 0;
    HiddenGraphics hidden_;
    int graphicIndex_ = 0;
    int hiddenLastFrame_ = 0;
    bool drewLastFrame_ = false;
    // Frames drawn but not shown while pictures of a reopened screen are decoded.
    static constexpr int kMaxHeldFrames = 8;
    static constexpr size_t kTextBudget = 4u << 20;
    int heldFrames_ = 0;
    // Frames are not drawn while a media module loads, for half a second at most (a time, not a
    // count: a script's frames run unpaced).
    static constexpr uint64_t kMaxMediaHoldMs = 500;
    uint64_t mediaHoldSince_ = 0;  // SDL ticks when the hold began (0: none)
    uint64_t framesDrawn_ = 0;
    bool layoutValid_ = false;
    // Lay out every object in the next pass, changed or not (the texts' measuring scale moved).
    bool forceLayout_ = true;
    Draw3D draw3D_;
    Color clear_{0, 0, 0, 255};
};

}  // namespace eng
