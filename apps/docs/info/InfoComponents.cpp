/*
 * Registers the Info app's controller for the layouts, with infos as its one field beyond those of
 * App.
 */
#include "apps/docs/info/InfoComponents.h"

#include "apps/docs/info/InfoController.h"
#include "engine/layout/ComponentRegistry.h"

namespace zv {

void RegistrarComponentesInfo(eng::ComponentRegistry& _registro) {
    _registro.add<InfoController>().inherit("App").field("infos", &InfoController::infos);
}

}  // namespace zv
