#include "apps/chat/WitzappItem.h"

#include "engine/core/Object.h"
#include "engine/render/Picture.h"

namespace zv {

void WitzappItem::remapReferences(const eng::CloneMap& map) {
    marcar_mensajes_img = map.remap(marcar_mensajes_img);
}

}  // namespace zv
