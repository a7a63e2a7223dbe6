#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The notes app's component types for the layouts.
void RegistrarComponentesNotas(eng::ComponentRegistry& _registro);

}  // namespace zv
