#include "shell/RelojEstado.h"

#include <cstdio>
#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace zv {

namespace {

// On the fixed clock (offscreen runs, tests) the phone shows this time plus the game time, so
// the same frame always draws the same pixels.
constexpr int kMinutoFijo = 10 * 60;

int MinutoDelDia() {
    if (eng::Engine* engine = eng::Engine::current(); engine && engine->time().deterministic())
        return (kMinutoFijo + static_cast<int>(engine->time().time() / 60.0)) % (24 * 60);
    const std::time_t ahora = std::time(nullptr);
    std::tm local{};
    localtime_r(&ahora, &local);
    return local.tm_hour * 60 + local.tm_min;
}

}  // namespace

void RelojEstado::Actualizar() {
    eng::Text* t = texto ? texto : object().getComponent<eng::Text>();
    if (!t) return;
    const int minuto = MinutoDelDia();
    if (minuto == minutoMostrado_) return;
    minutoMostrado_ = minuto;
    char hora[16];
    std::snprintf(hora, sizeof hora, "%02d:%02d", minuto / 60, minuto % 60);
    t->setText(hora);
}

}  // namespace zv
