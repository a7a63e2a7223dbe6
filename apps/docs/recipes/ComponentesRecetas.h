#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The recipe site's types: the app and the page that writes a recipe.
void RegistrarComponentesRecetas(eng::ComponentRegistry& _registro);

}  // namespace zv
