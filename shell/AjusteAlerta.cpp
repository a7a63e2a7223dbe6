#include "shell/AjusteAlerta.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace zv {

void AjusteAlerta::layoutSelf(eng::Object& self, const eng::Rect& parentLocal) {
    eng::Object* mensaje = self.child(1);
    eng::Text* texto = mensaje ? mensaje->getComponent<eng::Text>() : nullptr;
    if (!texto) return;
    // The message's width follows the card's; only its height depends on the text.
    const eng::Rect caja = mensaje->rect().computeRect(self.rect().computeRect(parentLocal));
    const float alto = std::ceil(texto->preferredSize(caja.size.x).y);
    eng::RectTransform& m = mensaje->rect();
    m.setSizeDelta(eng::Vec2(m.sizeDelta().x, alto));
    eng::RectTransform& card = self.rect();
    card.setSizeDelta(
        eng::Vec2(card.sizeDelta().x, std::max(altoMinimo, arribaMensaje + alto + abajoMensaje)));
}

}  // namespace zv
