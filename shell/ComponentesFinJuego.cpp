/*
 * Makes EndGameController known to the component registry, tying string names to its members so
 * that a layout can fill the fields and its buttons can call the three click operations.
 */
#include "shell/ComponentesFinJuego.h"

#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/EndGameController.h"
#include "shell/OperacionesChat.h"

namespace zv {

// lang and usuario are not registered because the controller fills them itself, in Start and
// OnEnable.
void RegistrarComponentesFinJuego(eng::ComponentRegistry& _registro) {
    using E = EndGameController;
    // The strings are separate from the C++ names: renaming a member leaves its string as it was,
    // and a layout must use the string exactly, as with OnClickInterntarloNuevamente.
    _registro.add<E>()
        .field("whatController", &E::whatController)
        .field("panelFinalBueno", &E::panelFinalBueno)
        .field("panelFinalMalo", &E::panelFinalMalo)
        .field("background", &E::background)
        .field("finalColor", &E::finalColor)
        .field("bateria", &E::bateria)
        .field("reIntentarTxt", &E::reIntentarTxt)
        .field("valorar_c_Txt", &E::valorar_c_Txt)
        .field("valorar_i_Txt", &E::valorar_i_Txt)
        .field("reJugarTxt", &E::reJugarTxt)
        .field("historiaTxt", &E::historiaTxt)
        .field("avisoBuenoTxt", &E::avisoBuenoTxt)
        .field("avisoMaloTxt", &E::avisoMaloTxt)
        .field("reJugarMaloTxt", &E::reJugarMaloTxt)
        .operation("OnClickVolverJugar", &E::OnClickVolverJugar)
        .operation("OnClickValorar", &E::OnClickValorar)
        .operation("OnClickInterntarloNuevamente", &E::OnClickInterntarloNuevamente);
}

}  // namespace zv
