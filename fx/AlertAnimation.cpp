#include "fx/AlertAnimation.h"

#include "engine/core/Object.h"
#include "engine/core/Tweens.h"

namespace zv {

void AlertAnimation::OnEnable() {
    eng::tweenAnchoredPosition(object(), eng::Vec2(0, 0), kSeconds, false);
}

void AlertAnimation::OnDisable() {
    // A slide cut short must not finish while hidden: the next showing starts from below.
    if (eng::Tweens* t = eng::Tweens::current()) t->kill(object());
    eng::RectTransform& rt = object().rect();
    rt.setOffsetMin(eng::Vec2(rt.offsetMin().x, -kDistance));
    rt.setOffsetMax(eng::Vec2(rt.offsetMax().x, -kDistance));
}

}  // namespace zv
