#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The end screen's component type for the layouts.
void RegistrarComponentesFinJuego(eng::ComponentRegistry& _registro);

}  // namespace zv
