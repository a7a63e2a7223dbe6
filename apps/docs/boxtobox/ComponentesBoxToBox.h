#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The BoxToBox app's component types for the layouts: the app, its laser-finger lock and the
/// boxes' contents.
void RegistrarComponentesBoxToBox(eng::ComponentRegistry& _registro);

}  // namespace zv
