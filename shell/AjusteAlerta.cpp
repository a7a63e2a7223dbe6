/*
 * Measures the message at the width the card gives it, sets the message's height, then spreads the
 * card's vertical anchors evenly around the middle of its parent.
 */
#include "shell/AjusteAlerta.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace zv {

void AjusteAlerta::layoutSelf(eng::Object& self, const eng::Rect& parentLocal) {
    eng::Object* mensaje = self.child(1);
    eng::Text* texto = mensaje ? mensaje->getComponent<eng::Text>() : nullptr;
    if (!texto || parentLocal.size.y <= 0) return;
    // The message's width follows the card's; only its height depends on the text.
    const eng::Rect caja = mensaje->rect().computeRect(self.rect().computeRect(parentLocal));
    // Rounded up so that a fractional height does not cut into the last line.
    const float alto = std::ceil(texto->preferredSize(caja.size.x).y);
    eng::RectTransform& m = mensaje->rect();
    m.setSizeDelta(eng::Vec2(m.sizeDelta().x, alto));
    const float tarjeta = std::max(altoMinimo, arribaMensaje + alto + abajoMensaje);
    // Anchors are fractions of the parent: by default a 200-high message makes a 570 card, and in
    // a parent 1140 high the half is 0.25, giving anchors 0.25 and 0.75.
    const float media = tarjeta / 2 / parentLocal.size.y;
    eng::RectTransform& card = self.rect();
    card.setAnchors(eng::Vec2(card.anchorMin().x, 0.5f - media),
                    eng::Vec2(card.anchorMax().x, 0.5f + media));
}

}  // namespace zv
