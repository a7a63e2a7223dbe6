#pragma once

#include "engine/core/Tweens.h"
#include "engine/core/Types.h"

namespace eng {

class Graphic;

/// Fades a graphic's colour (alpha included) to `to` over `seconds`, out-quad by default. A new
/// fade of the same graphic replaces the running one; a destroyed graphic ends it quietly.
void tweenColor(Graphic& target, Color to, float seconds, Ease ease = Ease::OutQuad);

}  // namespace eng
