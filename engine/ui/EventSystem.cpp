#include "engine/ui/EventSystem.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiSystem.h"

namespace eng {

namespace {
EventSystem* gCurrent = nullptr;

template <class H>
H* handlerOf(Object& o) {
    for (auto& c : o.components())
        if (auto* h = dynamic_cast<H*>(c.get())) return h;
    return nullptr;
}

// The nearest object, from the target up, that takes this kind of event.
template <class H>
Object* nearest(Object* o) {
    for (; o; o = o->parent())
        if (o->activeInHierarchy() && handlerOf<H>(*o)) return o;
    return nullptr;
}
}  // namespace

EventSystem::EventSystem(UiSystem& ui) : ui_(ui) {
    gCurrent = this;
}

EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = nullptr;
}

EventSystem* EventSystem::current() {
    return gCurrent;
}

InputField* EventSystem::focused() const {
    return focusedObject_ ? focused_ : nullptr;
}

void EventSystem::setFocused(InputField* field) {
    InputField* old = focused();
    // A focused field destroyed with its screen cannot close its keyboard: it is closed here, so
    // a phone's keyboard does not stay up over what comes next.
    if (focused_ && !old && !field)
        if (auto k = Keyboard::active()) k->close();
    if (!old) focused_ = nullptr;
    if (old == field) return;
    focused_ = field;
    focusedObject_ = field ? ObjectRef(&field->object()) : ObjectRef();
    if (old) old->onFocusChanged(false);
    if (field) field->onFocusChanged(true);
}

Object* EventSystem::popup() const {
    Object* o = popup_.get();
    return o && o->activeInHierarchy() ? o : nullptr;
}

std::vector<int> EventSystem::pressedPointers() const {
    std::vector<int> ids;
    for (auto& [id, p] : presses_)
        ids.push_back(id);
    return ids;
}

void EventSystem::cancelPointers() {
    std::erase_if(pending_, [](const InputEvent& e) {
        return e.kind == InputEvent::Kind::PointerDown || e.kind == InputEvent::Kind::PointerUp ||
               e.kind == InputEvent::Kind::PointerMove;
    });
    auto presses = std::move(presses_);
    presses_.clear();
    for (auto& [id, press] : presses) {
        const PointerEvent pe{id, press.last, {0, 0}};
        if (press.dragging)
            if (Object* d = press.dragHandler.get()) handlerOf<DragHandler>(*d)->onEndDrag(pe);
        if (Object* u = press.upHandler.get()) handlerOf<PointerUpHandler>(*u)->onPointerUp(pe);
    }
}

void EventSystem::dispatchInput(Scene& scene) {
    auto events = std::move(pending_);
    pending_.clear();
    for (auto& e : events) {
        switch (e.kind) {
            case InputEvent::Kind::PointerDown:
                down(scene, e);
                break;
            case InputEvent::Kind::PointerUp:
                up(scene, e);
                break;
            case InputEvent::Kind::PointerMove:
                move(e);
                break;
            case InputEvent::Kind::Text:
                if (auto* f = focused()) f->insertText(e.text);
                Keyboard::type(e.text);
                break;
            case InputEvent::Kind::Compose:
                if (auto* f = focused()) f->setComposition(e.text);
                break;
            case InputEvent::Kind::Backspace:
                if (auto* f = focused()) f->backspace();
                Keyboard::backspace();
                break;
            case InputEvent::Kind::Submit:
                if (auto* f = focused()) f->submit();
                break;
            case InputEvent::Kind::Scroll:
                scroll(scene, e);
                break;
            case InputEvent::Kind::Back: {
                if (Object* o = popup()) {
                    o->setActive(false);
                    popup_ = ObjectRef();
                    break;
                }
                auto listeners = backListeners_;
                for (auto& l : listeners)
                    l();
                break;
            }
        }
    }
    longPresses();
    // A field that was hidden or destroyed loses the focus.
    if (focused_ && (!focusedObject_ || !focusedObject_.get()->activeInHierarchy()))
        setFocused(nullptr);
}

void EventSystem::longPresses() {
    Engine* engine = Engine::current();
    if (!engine) return;
    const double now = engine->time().time();
    // Marked first and told after: a handler may open or close screens, or lift fingers.
    std::vector<std::pair<ObjectRef, PointerEvent>> due;
    for (auto& [id, press] : presses_) {
        Object* h = press.longPressHandler.get();
        if (!h || press.longPressed || press.moved || press.dragging ||
            now - press.pressedAt < LongPressHandler::kSeconds || !h->activeInHierarchy())
            continue;
        press.longPressed = true;
        due.emplace_back(press.longPressHandler, PointerEvent{id, press.last, {0, 0}});
    }
    for (auto& [ref, pe] : due)
        if (Object* h = ref.get(); h && h->activeInHierarchy())
            handlerOf<LongPressHandler>(*h)->onLongPress(pe);
}

void EventSystem::ignoreSecondTap(double seconds) {
    // Only a tap has a second half: a change made by the back key or by time arms nothing.
    if (!clicking_) return;
    if (Engine* engine = Engine::current()) ignoreNearUntil_ = engine->time().time() + seconds;
}

void EventSystem::down(Scene& scene, const InputEvent& e) {
    if (presses_.count(e.pointerId))
        up(scene, InputEvent{InputEvent::Kind::PointerUp, e.pointerId, e.pixels, {}});
    const Vec2 p = ui_.screenToCanvas(e.pixels);
    // A finger's width, in canvas units (a phone's screen is 1080 wide).
    constexpr float kSameSpot = 80.0f;
    if (Engine* engine = Engine::current(); engine && engine->time().time() < ignoreNearUntil_ &&
                                            glm::length(p - lastClick_) < kSameSpot)
        return;
    Object* target = ui_.raycast(scene, p);
    Press press;
    press.start = p;
    press.last = p;
    if (Engine* engine = Engine::current()) press.pressedAt = engine->time().time();
    const PointerEvent pe{e.pointerId, p, {0, 0}};
    if (target) {
        press.target = target->ref();
        if (Object* h = nearest<PointerUpHandler>(target)) press.upHandler = h->ref();
        if (Object* h = nearest<PointerClickHandler>(target)) press.clickHandler = h->ref();
        if (Object* h = nearest<DragHandler>(target)) press.dragHandler = h->ref();
        if (Object* h = nearest<LongPressHandler>(target)) press.longPressHandler = h->ref();
    }
    const auto inside = [target](const Object* area) {
        for (Object* o = target; o; o = o->parent())
            if (o == area) return true;
        return false;
    };
    // A press beside the popup closes it; one on it is for the field it stands over.
    Object* popupObject = popup();
    const bool onPopup = popupObject && inside(popupObject);
    if (popupObject && !onPopup) {
        popupObject->setActive(false);
        popup_ = ObjectRef();
    }
    // Pressing anywhere but the focused field takes the focus away from it.
    if (InputField* f = focused())
        if (!onPopup && !inside(&f->object())) setFocused(nullptr);
    presses_[e.pointerId] = press;
    if (target)
        if (Object* h = nearest<PointerDownHandler>(target))
            handlerOf<PointerDownHandler>(*h)->onPointerDown(pe);
}

void EventSystem::up(Scene& scene, const InputEvent& e) {
    auto it = presses_.find(e.pointerId);
    if (it == presses_.end()) return;
    Press press = it->second;
    presses_.erase(it);
    const Vec2 p = ui_.screenToCanvas(e.pixels);
    const PointerEvent pe{e.pointerId, p, p - press.last};
    if (press.dragging)
        if (Object* d = press.dragHandler.get()) handlerOf<DragHandler>(*d)->onEndDrag(pe);
    if (Object* u = press.upHandler.get()) handlerOf<PointerUpHandler>(*u)->onPointerUp(pe);
    Object* clickObject = press.clickHandler.get();
    if (!clickObject || !clickObject->activeInHierarchy() || press.dragging || press.longPressed)
        return;
    Object* releasedOn = ui_.raycast(scene, p);
    if (nearest<PointerClickHandler>(releasedOn) != clickObject) return;
    selected_ = clickObject->ref();
    lastClick_ = p;
    ignoreNearUntil_ = -1;
    clicking_ = true;
    handlerOf<PointerClickHandler>(*clickObject)->onPointerClick(pe);
    clicking_ = false;
}

void EventSystem::move(const InputEvent& e) {
    auto it = presses_.find(e.pointerId);
    if (it == presses_.end()) return;
    Press& press = it->second;
    const Vec2 p = ui_.screenToCanvas(e.pixels);
    const Vec2 delta = p - press.last;
    // A long press is a finger that stays put: a swipe is none, even where nothing drags.
    if (glm::length(p - press.start) >= 12.0f) press.moved = true;
    Object* d = press.dragHandler.get();
    if (!d) return;
    // A finger that moves a little is still a tap; past the threshold it drags.
    if (!press.dragging) {
        if (glm::length(delta) < 12.0f) return;
        press.dragging = true;
    }
    press.last = p;
    handlerOf<DragHandler>(*d)->onDrag(PointerEvent{e.pointerId, p, delta});
}

void EventSystem::scroll(Scene& scene, const InputEvent& e) {
    // The wheel goes to the nearest scroll view under the pointer, whatever lies on top of it
    // inside that view (rows, bubbles, buttons).
    const Vec2 p = ui_.screenToCanvas(e.pixels);
    if (Object* h = nearest<ScrollHandler>(ui_.raycast(scene, p)))
        handlerOf<ScrollHandler>(*h)->onScroll(PointerEvent{e.pointerId, p, {0, 0}}, e.steps);
}

}  // namespace eng
