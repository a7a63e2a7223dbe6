#include "app/GameComponents.h"

#include "apps/chat/ComponentesChat.h"
#include "apps/docs/boxtobox/ComponentesBoxToBox.h"
#include "apps/docs/calculator/ComponentesCalculadora.h"
#include "apps/docs/documents/ComponentesDocumentos.h"
#include "apps/docs/email/ComponentesEmail.h"
#include "apps/docs/info/InfoComponents.h"
#include "apps/docs/internet/ComponentesInternet.h"
#include "apps/docs/notes/ComponentesNotas.h"
#include "apps/docs/phone/ComponentesTelefono.h"
#include "apps/docs/recipes/ComponentesRecetas.h"
#include "apps/docs/settings/ComponentesAjustes.h"
#include "apps/framework/FrameworkComponents.h"
#include "apps/media/camera/ComponentesCamara.h"
#include "apps/media/gallery/ComponentesGaleria.h"
#include "apps/media/maps/ComponentesMapas.h"
#include "apps/media/music/ComponentesMusica.h"
#include "apps/media/runner/ComponentesRunner.h"
#include "apps/media/weather/ComponentesTiempo.h"
#include "engine/layout/ComponentRegistry.h"
#include "fx/ComponentesEfectos.h"
#include "shell/ComponentesFinJuego.h"
#include "shell/InicioComponents.h"
#include "shell/ShellComponents.h"

namespace zv {

void registerGameComponents(eng::ComponentRegistry& registry) {
    // The phone itself and what every app shares.
    RegistrarComponentesShell(registry);
    RegistrarComponentesFramework(registry);
    RegistrarComponentesFinJuego(registry);
    RegistrarComponentesInicio(registry);
    RegistrarComponentesEfectos(registry);  // fx/

    // The phone's apps: one line each. A new app adds its line at the end (and its include
    // above); the function lives in the app's own folder.
    RegistrarComponentesChat(registry);         // apps/chat/
    RegistrarComponentesAjustes(registry);      // apps/docs/settings/
    RegistrarComponentesInfo(registry);         // apps/docs/info/
    RegistrarComponentesCalculadora(registry);  // apps/docs/calculator/
    RegistrarComponentesRunner(registry);       // apps/media/runner/
    RegistrarComponentesMusica(registry);       // apps/media/music/
    RegistrarComponentesGaleria(registry);      // apps/media/gallery/
    RegistrarComponentesNotas(registry);        // apps/docs/notes/
    RegistrarComponentesDocumentos(registry);   // apps/docs/documents/
    RegistrarComponentesBoxToBox(registry);     // apps/docs/boxtobox/
    RegistrarComponentesInternet(registry);     // apps/docs/internet/
    RegistrarComponentesEmail(registry);        // apps/docs/email/
    RegistrarComponentesTelefono(registry);     // apps/docs/phone/
    RegistrarComponentesMapas(registry);        // apps/media/maps/
    RegistrarComponentesCamara(registry);       // apps/media/camera/
    RegistrarComponentesTiempo(registry);       // apps/media/weather/
    RegistrarComponentesRecetas(registry);      // apps/docs/recipes/
}

}  // namespace zv
