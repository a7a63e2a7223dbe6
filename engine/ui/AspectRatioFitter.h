#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace eng {

/// Keeps its object at a width / height ratio. "envelope" covers the parent (a camera image
/// filling the screen, cut at the sides), "fit" stays inside it; both centred on the parent.
class AspectRatioFitter : public ComponentOf<AspectRatioFitter>, public LayoutController {
  public:
    static constexpr const char* kTypeName = "AspectRatioFitter";
    enum class Mode { EnvelopeParent, FitInParent };

    float aspectRatio() const { return aspect_; }
    void setAspectRatio(float ratio);
    Mode mode() const { return mode_; }
    void setMode(Mode mode);
    void layoutSelf(Object& self, const Rect& parentLocal) override;

  private:
    float aspect_ = 1;
    Mode mode_ = Mode::EnvelopeParent;
};

}  // namespace eng
