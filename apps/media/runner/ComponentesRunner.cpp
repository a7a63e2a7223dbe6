/*
 * Tells the layout loader which fields and operations of the running app's controller a layout may
 * set or call. Most entries bind a name straight to a member, while the workouts go through a
 * function that also fills the list of route maps, so that both lists share one index.
 */
#include "apps/media/runner/ComponentesRunner.h"

#include "apps/framework/LecturaDatos.h"
#include "apps/media/runner/RunnerController.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesRunner(eng::ComponentRegistry& _registro) {
    using R = RunnerController;
    _registro.add<R>()
        .inherit("App")
        // The workouts and, found now, their maps: each is decoded when a workout first shows it.
        .property("entrenamientos",
                  [](R& _r, const std::string& _texto, eng::LoadContext& _ctx) {
                      // When the workouts cannot be read, the function leaves before touching the
                      // maps.
                      if (!LeerDatos(_ctx, _texto, _r.entrenamientos)) return;
                      // Emptied first, so that a second reading replaces the maps instead of
                      // adding to them and shifting their indices.
                      _r.mapas.clear();
                      for (const EntramientoItem& w : _r.entrenamientos)
                          _r.mapas.push_back(FotoDeDatos(_ctx, w.mapa));
                  })
        .field("entrenamientosText", &R::entrenamientosText)
        .field("entrenamientosResumen", &R::entrenamientosResumen)
        .field("mapa", &R::mapa)
        .field("duracion_txt", &R::duracion_txt)
        .field("distancia_txt", &R::distancia_txt)
        .field("media_txt", &R::media_txt)
        .field("nota_txt", &R::nota_txt)
        .field("in_duracion_txt", &R::in_duracion_txt)
        .field("in_distancia_txt", &R::in_distancia_txt)
        .field("in_media_txt", &R::in_media_txt)
        .field("in_nota_txt", &R::in_nota_txt)
        .field("in_nota_desc_txt", &R::in_nota_desc_txt)
        .field("imagenNota", &R::imagenNota)
        .operation("OpenWorkout", &R::OpenWorkout)
        .operation("ClosePreview", &R::ClosePreview);
}

}  // namespace zv
