/*
 * Finds the marked button drawn last by walking the canvases in drawing order, each later match
 * replacing the earlier one, then selects and clicks it.
 */
#include "engine/ui/BackKeyButton.h"

#include <algorithm>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {

// The last shown marked button below `o`, depth-first: the one drawn last.
void lastMarked(Object& o, Object*& found) {
    // A hidden object rules out everything below it.
    if (!o.activeInHierarchy()) return;
    if (o.getComponent<BackKeyButton>() && o.getComponent<Button>()) found = &o;
    for (size_t i = 0; i < o.childCount(); ++i)
        lastMarked(*o.child(i), found);
}

}  // namespace

bool BackKeyButton::pressTopmost(Scene& scene) {
    const std::vector<Object*> tops = Canvas::drawingOrder(scene);
    Object* found = nullptr;
    for (Object* top : tops)
        lastMarked(*top, found);
    // False tells the caller that no button took the key. Past here the Button exists, as
    // lastMarked requires it.
    if (!found) return false;
    Button* button = found->getComponent<Button>();
    if (auto* events = EventSystem::current()) events->setSelected(found);
    button->onPointerClick(PointerEvent{});
    return true;
}

}  // namespace eng
