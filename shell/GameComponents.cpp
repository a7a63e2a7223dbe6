#include "shell/GameComponents.h"

#include "apps/chat/ComponentesChat.h"
#include "apps/docs/ComponentesAjustes.h"
#include "apps/framework/FrameworkComponents.h"
#include "engine/layout/ComponentRegistry.h"
#include "shell/ComponentesFinJuego.h"
#include "shell/ShellComponents.h"

namespace zv {

void registerGameComponents(eng::ComponentRegistry& registry) {
    // One call per subsystem, in the order of the game's subsystems; each registers the types
    // its layouts place, with their fields and the operations their buttons call.
    RegistrarComponentesShell(registry);
    RegistrarComponentesFinJuego(registry);
    RegistrarComponentesFramework(registry);
    RegistrarComponentesChat(registry);
    RegistrarComponentesAjustes(registry);
}

}  // namespace zv
