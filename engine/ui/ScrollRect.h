#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

/// A vertical scroll view: its content (a child, usually with a VerticalLayoutGroup) slides
/// inside the view's rectangle. Position 1 shows the top, 0 the bottom.
class ScrollRect : public ComponentOf<ScrollRect>,
                   public LayoutController,
                   public DragHandler,
                   public ScrollHandler {
  public:
    static constexpr const char* kTypeName = "ScrollRect";

    void setContent(Object* content) { content_ = content; }
    Object* content() const { return content_; }
    float verticalPosition() const { return position_; }
    void setVerticalPosition(float p);
    void scrollToBottom() { setVerticalPosition(0); }
    void scrollToTop() { setVerticalPosition(1); }
    /// An object shown only while some of the content lies below the view (a fade, an arrow):
    /// so a player sees there is more to read.
    void setMoreBelow(Object* hint) { moreBelow_ = hint; }

    void layoutChildren(Object& self, const Rect& selfLocal) override;
    void onDrag(const PointerEvent& e) override;
    void onScroll(const PointerEvent& e, float steps) override;
    /// Canvas units one wheel step moves the content.
    static constexpr float kWheelStep = 160;
    void remapReferences(const CloneMap& map) override;

  private:
    void showMoreBelow();
    Object* content_ = nullptr;
    Object* moreBelow_ = nullptr;
    float position_ = 1;
    float overflow_ = 0;  // content height beyond the view, from the last layout
};

/// A bar filled from the left to its value (0..1): the fill object's right anchor follows it.
class Slider : public ComponentOf<Slider> {
  public:
    static constexpr const char* kTypeName = "Slider";
    float value() const { return value_; }
    void setValue(float v);
    void setFill(Object* fill) {
        fill_ = fill;
        setValue(value_);
    }
    void remapReferences(const CloneMap& map) override;

  private:
    float value_ = 0;
    Object* fill_ = nullptr;
};

}  // namespace eng
