#include "apps/chat/ChatObject.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

void ChatObject::remapReferences(const eng::CloneMap& map) {
    background = map.remap(background);
    texto = map.remap(texto);
    mapa = map.remap(mapa);
}

}  // namespace zv
