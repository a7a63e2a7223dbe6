/*
 * Binds the names used in layouts to the start-up components: a type is added to the registry,
 * then the calls chained on it attach its fields, operation or property. A misspelt string here
 * still compiles, since only the member pointers are checked by the compiler.
 */
#include "shell/InicioComponents.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutValues.h"
#include "engine/layout/LoadContext.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/DesbloqueoPrincipalController.h"
#include "shell/DesbloqueoPrincipalHuellas.h"
#include "shell/EntradillaController.h"

namespace zv {

void RegistrarComponentesInicio(eng::ComponentRegistry& _registro) {
    _registro.add<DesbloqueoPrincipalHuellas>().field("puedeGirar",
                                                      &DesbloqueoPrincipalHuellas::puedeGirar);
    _registro.add<DesbloqueoPrincipalController>()
        .field("huellas", &DesbloqueoPrincipalController::huellas)
        .field("acertijo", &DesbloqueoPrincipalController::acertijo)
        .operation("OnClickPanelPistas", &DesbloqueoPrincipalController::OnClickPanelPistas);
    // The sound is a property because the layout supplies a name while the member holds a loaded
    // clip.
    _registro.add<EntradillaController>()
        .field("zonaTexto", &EntradillaController::zonaTexto)
        .field("backgroundImage", &EntradillaController::backgroundImage)
        .field("colorBase", &EntradillaController::colorBase)
        .field("colorQuerido", &EntradillaController::colorQuerido)
        .property("entradillaSound",
                  [](EntradillaController& e, const std::string& texto, eng::LoadContext& ctx) {
                      const std::string nombre(eng::LayoutValues::trim(texto));
                      // Stored before the test, so a failed load leaves the clip empty and is
                      // reported too, quoting the text untrimmed.
                      e.entradillaSound = eng::AudioClip::load(nombre);
                      if (!e.entradillaSound)
                          ctx.badValue("entradillaSound", texto, "a sound of the content folder");
                  });
}

}  // namespace zv
