#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The Info app's component types for the layouts.
void RegistrarComponentesInfo(eng::ComponentRegistry& _registro);

}  // namespace zv
