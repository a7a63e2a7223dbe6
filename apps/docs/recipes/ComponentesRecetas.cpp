/*
 * Tells the layout registry how to fill the recipe app and its pages. A page's "datos" attribute
 * is more than a plain field: its string leads to the recipe record, and the record's photo name
 * then leads to the picture. Both are stored in the page, where Awake later writes them out.
 */
#include "apps/docs/recipes/ComponentesRecetas.h"

#include "apps/docs/recipes/PaginaReceta.h"
#include "apps/docs/recipes/RecetasController.h"
#include "apps/framework/LecturaDatos.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesRecetas(eng::ComponentRegistry& _registro) {
    using R = RecetasController;
    _registro.add<R>()
        .inherit("App")
        .field("receta", &R::receta)
        .field("recetaTxt", &R::recetaTxt)
        .operation("OpenReceta", &R::OpenReceta);
    using P = PaginaReceta;
    _registro.add<P>()
        .field("idioma", &P::idioma)
        .property("datos",
                  [](P& _pagina, const std::string& _texto, eng::LoadContext& _ctx) {
                      // The photo name comes from the record, so the record is read first; if that
                      // fails, no photo is looked up.
                      if (LeerDatos(_ctx, _texto, _pagina.datos))
                          _pagina.imagen = FotoDeDatos(_ctx, _pagina.datos.foto);
                  })
        .field("foto", &P::foto)
        .field("titulo", &P::titulo)
        .field("entradilla", &P::entradilla)
        .field("datosTxt", &P::datosTxt)
        .field("tituloIngredientes", &P::tituloIngredientes)
        .field("ingredientes", &P::ingredientes)
        .field("cantidades", &P::cantidades)
        .field("tituloPasos", &P::tituloPasos)
        .field("pasos", &P::pasos);
}

}  // namespace zv
