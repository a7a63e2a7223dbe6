#include "shell/GameComponents.h"

#include "apps/chat/ComponentesChat.h"
#include "apps/docs/ComponentesAjustes.h"
#include "apps/docs/InfoComponents.h"
#include "apps/docs/calculator/ComponentesCalculadora.h"
#include "apps/framework/FrameworkComponents.h"
#include "apps/media/runner/ComponentesRunner.h"
#include "engine/layout/ComponentRegistry.h"
#include "shell/ComponentesFinJuego.h"
#include "shell/InicioComponents.h"
#include "shell/ShellComponents.h"

namespace zv {

void registerGameComponents(eng::ComponentRegistry& registry) {
    // One call per subsystem, in the order of the game's subsystems; each registers the types
    // its layouts place, with their fields and the operations their buttons call.
    RegistrarComponentesShell(registry);
    RegistrarComponentesFramework(registry);
    RegistrarComponentesFinJuego(registry);
    RegistrarComponentesInicio(registry);
    RegistrarComponentesChat(registry);
    RegistrarComponentesAjustes(registry);
    RegistrarComponentesInfo(registry);
    RegistrarComponentesCalculadora(registry);
    RegistrarComponentesRunner(registry);
}

}  // namespace zv
