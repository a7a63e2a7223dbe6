/*
 * Recomputes the image's alpha from the game time each frame and keeps its other colour channels;
 * a speed of 0 or less leaves it transparent.
 */
#include "fx/ButtonEffectsCustom.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "fx/PingPong.h"

namespace zv {

void ButtonEffectsCustom::Awake() {
    image = object().getComponent<eng::Image>();
}

void ButtonEffectsCustom::Update() {
    if (!image) return;
    eng::Color c = image->color();
    const float alpha = PingPong(eng::Engine::current()->time().time(), speed);
    // Adding 0.5 rounds to the nearest step: alpha 0.5 gives 128.
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    image->setColor(c);
}

}  // namespace zv
