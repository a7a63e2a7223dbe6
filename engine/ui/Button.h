#pragma once

#include "engine/core/Component.h"
#include "engine/core/Types.h"
#include "engine/ui/ClickEvent.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class Graphic;

/// A clickable control: runs its listeners on a click while interactable, and tints its target
/// graphic while pressed or disabled.
class Button : public ComponentOf<Button>,
               public PointerClickHandler,
               public PointerDownHandler,
               public PointerUpHandler {
  public:
    static constexpr const char* kTypeName = "Button";

    bool interactable() const { return interactable_; }
    void setInteractable(bool on);
    ClickEvent& onClick() { return onClick_; }

    /// The graphic tinted by the button's state (its own image unless set).
    void setTargetGraphic(Graphic* g) { target_ = g; }
    Graphic* targetGraphic() const;
    void setColors(Color normal, Color pressed, Color disabled);

    void onPointerClick(const PointerEvent& e) override;
    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void remapReferences(const CloneMap& map) override;

  private:
    void applyTint();
    bool interactable_ = true;
    bool pressed_ = false;
    ClickEvent onClick_;
    Graphic* target_ = nullptr;
    Color normal_{255, 255, 255, 255};
    Color pressedColor_{200, 200, 200, 255};
    Color disabled_{200, 200, 200, 128};
    bool tint_ = false;
};

}  // namespace eng
