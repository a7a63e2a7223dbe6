#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The running app's component types for the layouts.
void RegistrarComponentesRunner(eng::ComponentRegistry& _registro);

}  // namespace zv
