#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The documents app's component types for the layouts: the app and its preview panels.
void RegistrarComponentesDocumentos(eng::ComponentRegistry& _registro);

}  // namespace zv
