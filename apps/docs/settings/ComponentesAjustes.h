#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The settings app's component types for the layouts: the app and its
/// brightness wheels.
void RegistrarComponentesAjustes(eng::ComponentRegistry& _registro);

}  // namespace zv
