#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The motion behaviours layouts place: blinking buttons, sliding alerts, spinning pictures and
/// the camera puzzle's arrow markers.
void RegistrarComponentesEfectos(eng::ComponentRegistry& _registro);

}  // namespace zv
