#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Types.h"

namespace eng {

class Camera3D;
class Object;
class Scene;

/// How a canvas is drawn: straight over the screen, or in camera space with a 3D layer behind.
enum class RenderMode { ScreenOverlay, CameraSpace };

/// The root of a screen of UI. Its rectangle is the whole screen in canvas units.
class Canvas : public ComponentOf<Canvas> {
  public:
    static constexpr const char* kTypeName = "Canvas";

    RenderMode renderMode() const { return renderMode_; }
    void setRenderMode(RenderMode mode);
    /// The camera used in camera-space mode (a 3D view object), or null.
    Camera3D* camera() const { return camera_; }
    void setCamera(Camera3D* camera);
    /// Canvases draw in order of this value, higher on top.
    int sortOrder() const { return sortOrder_; }
    void setSortOrder(int order) { sortOrder_ = order; }

    /// The scene's top objects in the order they are drawn: by their canvas's sort order (0
    /// without a canvas), in tree order among equals; what is found last lies on top.
    static std::vector<Object*> drawingOrder(Scene& scene);

  private:
    RenderMode renderMode_ = RenderMode::ScreenOverlay;
    Camera3D* camera_ = nullptr;
    int sortOrder_ = 0;
};

/// Scales a canvas from its reference resolution (1080 x 1920) to the screen: match 0 follows the
/// width, 1 the height, in between a blend computed in log space.
class CanvasScaler : public ComponentOf<CanvasScaler> {
  public:
    static constexpr const char* kTypeName = "CanvasScaler";

    Vec2 referenceResolution() const { return reference_; }
    void setReferenceResolution(Vec2 r);
    float matchWidthOrHeight() const { return match_; }
    void setMatchWidthOrHeight(float m);

    /// Canvas units to pixels for a screen of that size.
    float scaleFor(Vec2 screenPixels) const;

  private:
    Vec2 reference_{1080, 1920};
    float match_ = 0;
};

}  // namespace eng
