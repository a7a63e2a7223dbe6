#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The app framework's component types for the layouts: the app base, the clue panel, the ten
/// app locks and the password dialog, with their fields and the operations their buttons call.
void RegistrarComponentesFramework(eng::ComponentRegistry& _registro);

}  // namespace zv
