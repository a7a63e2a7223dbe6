#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The mail app's types.
void RegistrarComponentesEmail(eng::ComponentRegistry& _registro);

}  // namespace zv
