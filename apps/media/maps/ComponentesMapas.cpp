/*
 * Binds the maps controller's panels, tab buttons and text controls to layout names, with OpenTab
 * as its operation. The controller matches tabContent, tabs and direcciones by position, so a
 * layout must list them in one order.
 */
#include "apps/media/maps/ComponentesMapas.h"

#include "apps/media/maps/MapsController.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesMapas(eng::ComponentRegistry& _registro) {
    using M = MapsController;
    _registro.add<M>()
        .inherit("App")
        .field("tabContent", &M::tabContent)
        .field("ultimaTxT", &M::ultimaTxT)
        .field("casaTxt", &M::casaTxt)
        .field("universidadTxt", &M::universidadTxt)
        .field("trabajoTxt", &M::trabajoTxt)
        .field("tabs", &M::tabs)
        .field("direcciones", &M::direcciones)
        .operation("OpenTab", &M::OpenTab);
}

}  // namespace zv
