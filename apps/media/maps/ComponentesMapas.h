#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The maps app's component types for the layouts.
void RegistrarComponentesMapas(eng::ComponentRegistry& _registro);

}  // namespace zv
