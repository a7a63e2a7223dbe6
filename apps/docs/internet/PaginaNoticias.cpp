/*
 * Fills the page in one pass from Awake, so language, data, photos and slots must be set before it
 * runs.
 */
#include "apps/docs/internet/PaginaNoticias.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

namespace {

// A missing child or one without a Text is skipped.
void Escribir(eng::Object* _slot, std::size_t _hijo, const std::string& _texto) {
    eng::Object* o = _slot->child(_hijo);
    if (auto* t = o ? o->getComponent<eng::Text>() : nullptr) t->setText(_texto);
}

}  // namespace

void PaginaNoticias::Awake() {
    if (cabecera) cabecera->setText(datos.cabecera[idioma]);
    if (fecha) fecha->setText(datos.fecha[idioma]);
    for (std::size_t i = 0; i < articulos.size(); ++i) {
        eng::Object* slot = articulos[i];
        if (!slot) continue;
        const bool hay = i < datos.noticia.size();
        slot->setActive(hay);
        // Children 0 to 3 are read below; a slot with fewer is shown but keeps its own contents.
        if (!hay || slot->childCount() < 4) continue;
        const NoticiaItem& n = datos.noticia[i];
        Escribir(slot, 0, n.seccion[idioma]);
        Escribir(slot, 1, n.titular[idioma]);
        Escribir(slot, 3, n.texto[idioma]);
        eng::Object* foto = slot->child(2);
        // With fewer photos than articles, the rest get null, which hides their photo child.
        std::shared_ptr<eng::Picture> picture = i < fotos.size() ? fotos[i] : nullptr;
        if (auto* imagen = foto->getComponent<eng::Image>()) imagen->setSprite(picture);
        foto->setActive(picture != nullptr);
    }
}

}  // namespace zv
