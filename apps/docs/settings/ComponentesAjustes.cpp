/*
 * Makes the settings app and its wheels available to layouts, which supply the labels, the hidden
 * entries and the "on" picture and call the two tap operations by name.
 */
#include "apps/docs/settings/ComponentesAjustes.h"

#include "apps/docs/settings/AjustesController.h"
#include "apps/docs/settings/PosicionObject.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesAjustes(eng::ComponentRegistry& _registro) {
    using A = AjustesController;
    // currentInput and cambiando are not offered to layouts, as they change only while the app
    // runs.
    _registro.add<A>()
        .inherit("App")
        .field("codeButtons", &A::codeButtons)
        .field("listaAjustes", &A::listaAjustes)
        .field("on", &A::on)
        .field("toggleImg", &A::toggleImg)
        .texts("msg", &A::msg)
        .field("colaboradorTxt", &A::colaboradorTxt)
        .field("desarrolladorTxt", &A::desarrolladorTxt)
        .field("infoTxt", &A::infoTxt)
        .field("datosTxt", &A::datosTxt)
        .field("conexionesTxt", &A::conexionesTxt)
        .operation("OnClickInput", &A::OnClickInput)
        .operation("ToggleDatos", &A::ToggleDatos);
    // Lets a layout choose each wheel's starting digit.
    _registro.add<PosicionObject>().field("posicion", &PosicionObject::posicion);
}

}  // namespace zv
