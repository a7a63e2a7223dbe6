/*
 * Writes a forecast label's text on waking, in the phone's language, or in language 0 when there
 * is no phone controller.
 */
#include "apps/media/weather/EtiquetaTiempo.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "shell/MobileController.h"

namespace zv {

void EtiquetaTiempo::Awake() {
    const int lang = MobileController::controller ? MobileController::controller->language : 0;
    if (auto* t = object().getComponent<eng::Text>()) t->setText(texto[lang]);
}

}  // namespace zv
