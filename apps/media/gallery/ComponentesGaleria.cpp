/*
 * Tells the component registry which members of the gallery's two component types a layout can
 * fill in by name, and which methods it can call. The strings are the names that layouts use, so
 * changing one here means changing the layouts that mention it.
 */
#include "apps/media/gallery/ComponentesGaleria.h"

#include "apps/media/gallery/DeslizadorFotos.h"
#include "apps/media/gallery/GaleriaController.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesGaleria(eng::ComponentRegistry& _registro) {
    using G = GaleriaController;
    _registro.add<G>()
        .inherit("App")
        .field("imagenes", &G::imagenes)
        .field("imagenesES", &G::imagenesES)
        .field("imagenesEN", &G::imagenesEN)
        .field("miniaturasES", &G::miniaturasES)
        .field("miniaturasEN", &G::miniaturasEN)
        .field("foto", &G::foto)
        .field("contador", &G::contador)
        .field("anterior", &G::anterior)
        .field("siguiente", &G::siguiente)
        .operation("OpenFoto", &G::OpenFoto)
        .operation("Siguiente", &G::Siguiente)
        .operation("Anterior", &G::Anterior);
    // The swipe reaches the gallery only through this field; while it is null, a finished drag
    // changes no photo.
    _registro.add<DeslizadorFotos>().field("galeria", &DeslizadorFotos::galeria);
}

}  // namespace zv
