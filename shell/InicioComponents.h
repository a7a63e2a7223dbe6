#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The component types of what covers the phone when the game starts: the intro of the first
/// start and the lock screen with its fingerprint pads.
void RegistrarComponentesInicio(eng::ComponentRegistry& _registro);

}  // namespace zv
