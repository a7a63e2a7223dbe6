/*
 * Keeps a list of running tweens and hands their eased progress to callbacks. start() and kill()
 * mark entries with a negative elapsed instead of erasing them, so a callback may call either
 * while advance() walks the list. advance() skips marked entries and erases them at its end.
 */
#include "engine/core/Tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"

namespace eng {

namespace {
Tweens* gCurrent = nullptr;
}

Tweens* Tweens::current() {
    return gCurrent;
}
void Tweens::setCurrent(Tweens* tweens) {
    gCurrent = tweens;
}

float applyEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::InOutQuad:
            // Two parabolas meeting at 0.5: t = 0.25 gives 0.125, t = 0.75 gives 0.875.
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutQuad:
        default:
            return 1 - (1 - t) * (1 - t);
    }
}

void Tweens::start(Object& target, TweenProperty property, float duration, Ease ease, Apply apply) {
    // Marked, not erased: this may run inside another tween's step.
    for (auto& t : tweens_)
        if (t.key == &target && t.property == property) t.elapsed = -1;
    tweens_.push_back(Tween{target.ref(), &target, property, std::max(duration, 0.0f), 0.0f, ease,
                            std::move(apply)});
}

void Tweens::kill(Object& target) {
    for (auto& t : tweens_)
        if (t.key == &target) t.elapsed = -1;
}

void Tweens::advance(double dt) {
    // By index: an apply step may start another tween (appended) or the target may vanish.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        // The size is read again on each round, so a tween appended by a callback also gets this
        // dt in the same pass.
        if (!tweens_[i].target || tweens_[i].elapsed < 0) continue;
        Tween& t = tweens_[i];
        t.elapsed += static_cast<float>(dt);
        // A zero duration completes on its first step, without a division by zero.
        const float progress = t.duration <= 0 ? 1.0f : std::min(t.elapsed / t.duration, 1.0f);
        Apply apply = t.apply;  // the vector may grow inside apply
        apply(progress >= 1.0f ? 1.0f : applyEase(tweens_[i].ease, progress));
        // Indexed afresh, since growth inside apply would leave `t` dangling.
        if (progress >= 1.0f) tweens_[i].elapsed = -1;  // done
    }
    std::erase_if(tweens_, [](const Tween& t) { return t.elapsed < 0 || !t.target; });
}

void tweenAnchoredPosition(Object& target, Vec2 to, float seconds, bool snap, Ease ease) {
    Tweens* tweens = Tweens::current();
    if (!tweens) {
        target.rect().setAnchoredPosition(to);
        return;
    }
    const Vec2 from = target.rect().anchoredPosition();
    // A plain pointer is enough here: advance() tests the target's ref before it calls the lambda.
    Object* raw = &target;
    tweens->start(target, TweenProperty::AnchoredPosition, seconds, ease,
                  [raw, from, to, snap](float k) {
                      Vec2 v = from + (to - from) * k;
                      if (snap) v = Vec2(std::round(v.x), std::round(v.y));
                      raw->rect().setAnchoredPosition(v);
                  });
}

}  // namespace eng
