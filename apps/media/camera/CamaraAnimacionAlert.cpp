/*
 * Slides the panel to its anchored origin whenever it is enabled and moves it off to the left when
 * disabled.
 */
#include "apps/media/camera/CamaraAnimacionAlert.h"

#include "engine/core/Object.h"
#include "engine/core/Tweens.h"

namespace zv {

void CamaraAnimacionAlert::OnEnable() {
    eng::tweenAnchoredPosition(object(), eng::Vec2(0, 0), 0.5f, false);
}

void CamaraAnimacionAlert::OnDisable() {
    // A slide still running would move the panel back.
    if (eng::Tweens* t = eng::Tweens::current()) t->kill(object());
    eng::RectTransform& rt = object().rect();
    rt.setOffsetMin(eng::Vec2(-2000, rt.offsetMax().y));
    rt.setOffsetMax(eng::Vec2(-2000, rt.offsetMin().y));
}

}  // namespace zv
