#pragma once

#include <functional>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Types.h"

namespace eng {

class Object;

enum class Ease { Linear, OutQuad, InQuad, InOutQuad };

/// Which property of a target a tween drives; a new tween of the same target and property
/// replaces the running one.
enum class TweenProperty { AnchoredPosition = 1, Color = 2, Custom = 100 };

float applyEase(Ease ease, float t);

/// Moves values over time, advanced once per frame by the engine (after the sequences).
class Tweens {
  public:
    /// `apply` receives the eased progress from 0 to 1; it is called every frame until the end
    /// (the last call gets exactly 1). A destroyed target ends the tween quietly.
    using Apply = std::function<void(float)>;

    static Tweens* current();
    static void setCurrent(Tweens* tweens);

    void start(Object& target, TweenProperty property, float duration, Ease ease, Apply apply);
    /// Ends tweens of a target without completing them.
    void kill(Object& target);
    void advance(double dt);
    size_t count() const { return tweens_.size(); }
    void clear() { tweens_.clear(); }

  private:
    struct Tween {
        ObjectRef target;
        const Object* key;
        TweenProperty property;
        float duration;
        float elapsed;
        Ease ease;
        Apply apply;
    };
    std::vector<Tween> tweens_;
};

/// Moves an object's anchored position to `to` over `seconds` (out-quad by default), optionally
/// snapping every step to whole units.
void tweenAnchoredPosition(Object& target, Vec2 to, float seconds, bool snap = false,
                           Ease ease = Ease::OutQuad);

}  // namespace eng
