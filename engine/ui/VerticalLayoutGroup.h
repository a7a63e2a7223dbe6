#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace eng {

/// Stacks the active children from the top down with padding and spacing, and optionally sizes
/// its own height to fit them (a chat's list of bubbles). Children keep their own horizontal
/// anchors and size, so sent bubbles can hug the right edge and received ones the left; they are
/// measured at the width they are placed in, and only the top and bottom padding count (inset a
/// child with its own size: `size="-80 0"`).
class VerticalLayoutGroup : public ComponentOf<VerticalLayoutGroup>, public LayoutController {
  public:
    static constexpr const char* kTypeName = "VerticalLayoutGroup";

    void setPadding(float left, float right, float top, float bottom);
    void setSpacing(float spacing);
    void setFitHeight(bool on) { fitHeight_ = on; }
    /// Asks for a layout at once (after adding children), instead of waiting for the frame.
    void rebuild();

    void layoutSelf(Object& self, const Rect& parentLocal) override;
    void layoutChildren(Object& self, const Rect& selfLocal) override;
    /// The height the children need, with padding and spacing.
    float contentHeight() const { return contentHeight_; }

  private:
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0, spacing_ = 0;
    bool fitHeight_ = true;
    float contentHeight_ = 0;
};

/// Sizes its object to the natural size of its own text, or else of its first text or picture
/// child, plus padding, with a maximum width (chat bubbles, paragraphs of a page). With
/// `fitWidth` off only the height follows: the text wraps at the object's width.
class ContentSizeFitter : public ComponentOf<ContentSizeFitter>, public LayoutController {
  public:
    static constexpr const char* kTypeName = "ContentSizeFitter";

    void setPadding(float left, float right, float top, float bottom);
    void setMaxWidth(float w) { maxWidth_ = w; }
    void setMinWidth(float w) { minWidth_ = w; }
    void setFitWidth(bool on) { fitWidth_ = on; }
    void layoutSelf(Object& self, const Rect& parentLocal) override;

  private:
    float left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
    float maxWidth_ = 0, minWidth_ = 0;
    bool fitWidth_ = true;
};

}  // namespace eng
