/*
 * Press, release and interactable changes all end in applyTint, which derives one colour from the
 * two flags; clicks go separately to the listeners.
 */
#include "engine/ui/Button.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Button::setInteractable(bool on) {
    if (on == interactable_) return;
    interactable_ = on;
    applyTint();
}

Graphic* Button::targetGraphic() const {
    if (target_) return target_;
    return object().getComponent<Graphic>();
}

void Button::setColors(Color normal, Color pressed, Color disabled) {
    normal_ = normal;
    pressedColor_ = pressed;
    disabled_ = disabled;
    tint_ = true;
    applyTint();
}

// Does nothing until setColors has been called, so a button without colours leaves its graphic's
// own colour alone. Disabled wins over pressed.
void Button::applyTint() {
    if (!tint_) return;
    if (Graphic* g = targetGraphic())
        g->setColor(!interactable_ ? disabled_ : pressed_ ? pressedColor_ : normal_);
}

void Button::onPointerClick(const PointerEvent&) {
    if (!interactable_) return;
    onClick_.invoke();
}

void Button::onPointerDown(const PointerEvent&) {
    // Recorded even while disabled, so a tinted button enabled mid-press shows the pressed colour.
    pressed_ = true;
    applyTint();
}

void Button::onPointerUp(const PointerEvent&) {
    pressed_ = false;
    applyTint();
}

void Button::remapReferences(const CloneMap& map) {
    target_ = map.remap(target_);
}

}  // namespace eng
