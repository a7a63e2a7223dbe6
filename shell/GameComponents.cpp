#include "shell/GameComponents.h"

#include "engine/layout/ComponentRegistry.h"

namespace zv {

void registerGameComponents(eng::ComponentRegistry& registry) {
    // One entry per type placed in a layout, in the order of the game's subsystems, e.g.
    //
    //     registry.add<NotificacionController>()
    //         .field("notification_panel", &NotificacionController::notification_panel)
    //         .field("notification_icon", &NotificacionController::notification_icon);
    //
    // FIXME: the shell and the apps add their controllers here as their screens get layouts;
    // until then the layouts use engine widgets only.
    (void)registry;
}

}  // namespace zv
