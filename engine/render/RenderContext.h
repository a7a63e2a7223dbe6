#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/core/Types.h"

namespace eng {

class Object;

/// What a graphic needs to draw itself: the renderer, the canvas-to-pixel scale, the object being
/// drawn with its world geometry, and the clipping of the masks above it.
class RenderContext {
  public:
    RenderContext(SDL_Renderer* renderer, int screenWidth, int screenHeight, float scale);

    SDL_Renderer* renderer() const { return renderer_; }
    /// True for SDL's software renderer (offscreen, or a window without a GPU).
    bool softwareRenderer() const { return software_; }
    float scale() const { return scale_; }
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    /// A canvas rectangle (y up) as screen pixels (y down).
    SDL_FRect toScreen(const Rect& canvasRect) const;
    SDL_Rect toScreenInt(const Rect& canvasRect) const;

    // The object being drawn, set by the renderer before each graphic.
    const Object* object = nullptr;
    Rect worldRect;
    float worldRotation = 0;  // degrees, counter-clockwise
    Vec2 pivot{0.5f, 0.5f};
    /// Opacity of the enclosing objects (1 = opaque).
    float alpha = 1.0f;
    /// Inside a round mask: pictures are drawn cut to an ellipse.
    bool roundMask = false;

    void pushClip(const Rect& canvasRect);
    void popClip();
    /// True when nothing of the rectangle can be seen through the current clip.
    bool clippedAway(const Rect& canvasRect) const;

  private:
    void applyClip();
    SDL_Renderer* renderer_;
    bool software_ = false;
    int screenWidth_, screenHeight_;
    float scale_;
    std::vector<SDL_Rect> clips_;
};

}  // namespace eng
