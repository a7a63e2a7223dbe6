#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The calculator's component types for the layouts: the app and its keys.
void RegistrarComponentesCalculadora(eng::ComponentRegistry& _registro);

}  // namespace zv
