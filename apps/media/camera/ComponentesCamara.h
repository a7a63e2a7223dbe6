#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The camera app's types, with the fields its layout sets and the operations its buttons call.
void RegistrarComponentesCamara(eng::ComponentRegistry& _registro);

}  // namespace zv
