/*
 * Registers the weather app's two component types with the layout loader: the controller, with its
 * clips, video objects and OpenVideo operation, and the forecast label, with its text in each
 * language.
 */
#include "apps/media/weather/ComponentesTiempo.h"

#include "apps/media/weather/EtiquetaTiempo.h"
#include "apps/media/weather/TiempoController.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/LoadContext.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/ui/RawImage.h"

namespace zv {

void RegistrarComponentesTiempo(eng::ComponentRegistry& _registro) {
    using T = TiempoController;
    _registro.add<T>()
        .inherit("App")
        .field("raw", &T::raw)
        .field("videoPlayer", &T::videoPlayer)
        .property("clips",
                  [](T& _t, const std::string& _texto, eng::LoadContext& _ctx) {
                      // Clip names separated by spaces; a missing clip is the player's log line.
                      (void)_ctx;
                      // Order counts, because OpenVideo picks a clip by its index: "a b" makes a
                      // clip 0, the one AppEnable plays.
                      _t.clips = eng::LayoutValues::words(_texto);
                  })
        .field("video", &T::video)
        .field("semana", &T::semana)
        .operation("OpenVideo", &T::OpenVideo);
    _registro.add<EtiquetaTiempo>().texts("texto", &EtiquetaTiempo::texto);
}

}  // namespace zv
