#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The chat app's component types for the layouts: the app itself, its list
/// entries and its bubbles.
void RegistrarComponentesChat(eng::ComponentRegistry& _registro);

}  // namespace zv
