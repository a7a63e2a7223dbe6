/*
 * Registers InfoController for the layouts, adding its `infos` field to what App offers.
 */
#include "apps/docs/InfoComponents.h"

#include "apps/docs/InfoController.h"
#include "engine/layout/ComponentRegistry.h"

namespace zv {

void RegistrarComponentesInfo(eng::ComponentRegistry& _registro) {
    _registro.add<InfoController>().inherit("App").field("infos", &InfoController::infos);
}

}  // namespace zv
