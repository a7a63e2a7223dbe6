#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The phone app's component types for the layouts.
void RegistrarComponentesTelefono(eng::ComponentRegistry& _registro);

}  // namespace zv
