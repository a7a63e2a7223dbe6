#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The weather app's controller, with the fields its layout sets.
void RegistrarComponentesTiempo(eng::ComponentRegistry& _registro);

}  // namespace zv
