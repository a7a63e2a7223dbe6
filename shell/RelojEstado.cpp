#include "shell/RelojEstado.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace zv {

void RelojEstado::Actualizar() {
    eng::Text* t = texto ? texto : object().getComponent<eng::Text>();
    if (!t) return;
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    const int minuto = local.tm_hour * 60 + local.tm_min;
    if (minuto == minutoMostrado_) return;
    minutoMostrado_ = minuto;
    char hora[8];
    std::snprintf(hora, sizeof hora, "%02d:%02d", local.tm_hour, local.tm_min);
    t->setText(hora);
}

void RelojEstado::remapReferences(const eng::CloneMap& map) {
    texto = map.remap(texto);
}

}  // namespace zv
