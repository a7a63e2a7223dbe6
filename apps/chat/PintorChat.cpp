/*
 * Turns a row kind and its text into a bubble: a template is cloned, hung at the end of the
 * column, and its text or picture part is filled in. Pintar and Escribiendo both go through Copia,
 * so a missing template or column gives null in both.
 */
#include "apps/chat/PintorChat.h"

#include "apps/chat/ChatObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

eng::Object* PintorChat::Copia(const eng::Object* _plantilla) {
    if (!_plantilla || !columna_) return nullptr;
    std::unique_ptr<eng::Object> copia = _plantilla->clone();
    copia->setActive(true);
    copia->rect().setLocalScale({1, 1});
    return &columna_->addChild(std::move(copia));
}

eng::Object* PintorChat::Pintar(int _tipo, const std::string& _texto) {
    const eng::Object* plantilla = nullptr;
    switch (_tipo) {
        case RECIBIDO:
            plantilla = plantillas_.recibido;
            break;
        case ENVIADO:
            plantilla = plantillas_.enviado;
            break;
        case FECHA:
            plantilla = plantillas_.fecha;
            break;
        case IMAGEN:
            plantilla = plantillas_.imagen;
            break;
        default:
            return nullptr;
    }
    eng::Object* burbuja = Copia(plantilla);
    if (!burbuja) return nullptr;
    ChatObject* partes = burbuja->getComponent<ChatObject>();
    // A template without a ChatObject still gives a bubble, only with nothing filled in.
    if (!partes) return burbuja;
    if (_tipo == IMAGEN) {
        // A picture that cannot be found leaves the bubble at its template's size, empty.
        if (partes->mapa) partes->mapa->setSprite(imagenes_.Imagen(_texto));
    } else if (partes->texto) {
        partes->texto->setText(_texto);
    }
    return burbuja;
}

eng::Object* PintorChat::Escribiendo() {
    eng::Object* puntos = Copia(plantillas_.escribiendo);
    // Copia switches every clone on, so the dots are hidden again here until they are wanted.
    if (puntos) puntos->setActive(false);
    return puntos;
}

}  // namespace zv
