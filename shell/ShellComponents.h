#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The phone shell's component types for the layouts: the shell controller, the boot screen,
/// the speaker, the banner and the small pieces of the home screen and the alerts.
void RegistrarComponentesShell(eng::ComponentRegistry& _registro);

}  // namespace zv
