#include "shell/TarjetaCentrada.h"

#include "engine/core/Object.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace zv {

void TarjetaCentrada::layoutSelf(eng::Object& self, const eng::Rect& parentLocal) {
    float h = alto;
    if (auto* filas = self.getComponent<eng::VerticalLayoutGroup>()) h = filas->contentHeight();
    if (h <= 0 || parentLocal.size.y <= 0) return;
    const float media = h / 2 / parentLocal.size.y;
    eng::RectTransform& rt = self.rect();
    rt.setAnchors(eng::Vec2(rt.anchorMin().x, 0.5f - media),
                  eng::Vec2(rt.anchorMax().x, 0.5f + media));
    // The offsets only place it: equal at the top and bottom, whatever sized it before.
    const eng::Vec2 pos = rt.anchoredPosition();
    rt.setSizeDelta(eng::Vec2(rt.sizeDelta().x, 0));
    rt.setAnchoredPosition(pos);
}

}  // namespace zv
