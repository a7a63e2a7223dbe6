#include "engine/ui/ColorTween.h"

#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"

namespace eng {

void tweenColor(Graphic& target, Color to, float seconds, Ease ease) {
    Tweens* tweens = Tweens::current();
    if (!tweens) {
        target.setColor(to);
        return;
    }
    const Color from = target.color();
    Graphic* raw = &target;
    // Keyed on the object: the tween ends with it, so `raw` is never used after it is gone.
    tweens->start(target.object(), TweenProperty::Color, seconds, ease,
                  [raw, from, to](float k) { raw->setColor(Color::lerp(from, to, k)); });
}

}  // namespace eng
