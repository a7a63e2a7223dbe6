#include "fx/ButtonEffects.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "fx/PingPong.h"

namespace zv {

void ButtonEffects::Awake() {
    image = object().getComponent<eng::Image>();
}

void ButtonEffects::FixedUpdate() {
    if (!image) return;
    eng::Color c = image->color();
    // The value climbs to 2; the drawn opacity saturates at fully opaque from 1 on.
    const float alpha = PingPong(eng::Engine::current()->time().time(), 2.0f);
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    image->setColor(c);
}

}  // namespace zv
