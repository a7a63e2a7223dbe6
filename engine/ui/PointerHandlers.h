#pragma once

#include "engine/core/Types.h"

namespace eng {

/// A pointer event on an object. Fingers have ids; the mouse is finger 0.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position;  // canvas units, y up
    Vec2 delta;     // movement since the last event (drags)
};

/// Components implement these to take pointer events; the engine gives each event to the nearest
/// ancestor (or the object itself) of the pressed raycast target that takes that kind of event.
class PointerDownHandler {
  public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown(const PointerEvent& e) = 0;
};

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp(const PointerEvent& e) = 0;
};

/// A press and a release on the same handler.
class PointerClickHandler {
  public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick(const PointerEvent& e) = 0;
};

/// A finger held still on an object for a while: a phone's long press (a field's paste, say). The
/// release that ends it is no click.
class LongPressHandler {
  public:
    /// How long the finger must stay, in seconds of game time (a phone's usual half second).
    static constexpr double kSeconds = 0.5;
    virtual ~LongPressHandler() = default;
    virtual void onLongPress(const PointerEvent& e) = 0;
};

/// The mouse wheel over an object: `steps` > 0 asks to see what lies further down (the wheel
/// turned towards the player), as a phone's upward swipe.
class ScrollHandler {
  public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(const PointerEvent& e, float steps) = 0;
};

class DragHandler {
  public:
    virtual ~DragHandler() = default;
    virtual void onDrag(const PointerEvent& e) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

}  // namespace eng
