/*
 * Shows the Info page of the player's language, falling back to language 0 when there is no
 * MobileController.
 */
#include "apps/docs/info/InfoController.h"

#include "engine/core/Object.h"
#include "shell/MobileController.h"

namespace zv {

void InfoController::Start() {
    const int idioma = MobileController::controller ? MobileController::controller->language : 0;
    const auto indice = static_cast<std::size_t>(LocalizedText::Indice(idioma));
    // Pages are only switched on here, so they must start hidden.
    if (indice < infos.size() && infos[indice]) infos[indice]->setActive(true);
}

}  // namespace zv
