#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The gallery's component types for the layouts: the app and its swipe on the open photo.
void RegistrarComponentesGaleria(eng::ComponentRegistry& _registro);

}  // namespace zv
