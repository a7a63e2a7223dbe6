/*
 * Sets the caption on its own object's text whenever it is enabled, with index 0, Spanish, while
 * there is no MobileController.
 */
#include "shell/RotuloPegar.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "shell/MobileController.h"
#include "shell/PegarTextos.h"

namespace zv {

void RotuloPegar::OnEnable() {
    eng::Text* texto = object().getComponent<eng::Text>();
    if (!texto) return;
    const int idioma = MobileController::controller ? MobileController::controller->language : 0;
    texto->setText(PegarTextos::PEGAR[idioma]);
}

}  // namespace zv
