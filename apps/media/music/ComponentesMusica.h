#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The music app's component types for the layouts: the app and its equalizer columns.
void RegistrarComponentesMusica(eng::ComponentRegistry& _registro);

}  // namespace zv
