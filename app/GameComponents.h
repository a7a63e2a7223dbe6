#pragma once

namespace eng {
class ComponentRegistry;
}

namespace zv {

/// The game's one table of component types for layouts: every controller and behaviour that a
/// layout under content/layouts places, with its fields and the operations its buttons call.
/// The engine's own widgets are registered apart (eng::registerEngineWidgets); a registry used
/// for the game's layouts gets both. The test that loads every layout uses this table too.
void registerGameComponents(eng::ComponentRegistry& registry);

}  // namespace zv
