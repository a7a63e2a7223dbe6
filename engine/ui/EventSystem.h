#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

class UiSystem;
class InputField;

/// Raw input of a frame, queued by the backend or the automation driver (screen pixels, y down).
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerUp,
        PointerMove,
        Text,
        Compose,  // an input method's word in the making (text), not typed yet
        Backspace,
        Back,
        Submit,
        Scroll
    };
    Kind kind;
    int pointerId = 0;
    Vec2 pixels;
    std::string text;
    float steps = 0;  // Scroll: wheel steps, > 0 towards what lies further down
};

/// The one input dispatch of the engine: turns raw touches into presses, releases, clicks and
/// drags on objects, keeps the currently selected control and the focused text field.
class EventSystem : public FrameSystem {
  public:
    explicit EventSystem(UiSystem& ui);
    ~EventSystem() override;

    static EventSystem* current();
    const UiSystem& ui() const { return ui_; }

    void queue(InputEvent e) { pending_.push_back(std::move(e)); }
    void dispatchInput(Scene& scene) override;

    /// The control clicked last (a clicked button becomes it before its listeners run).
    Object* selected() const { return selected_.get(); }
    void setSelected(Object* o) { selected_ = ObjectRef(o); }

    InputField* focused() const;
    void setFocused(InputField* field);

    /// The platform back key (Android back, Escape on desktop): listeners run in order.
    void addBackListener(std::function<void()> f) { backListeners_.push_back(std::move(f)); }
    void clearBackListeners() { backListeners_.clear(); }

    /// The platform's way to let go of the fingers it holds for the player (the host installs
    /// it); releasePinnedPointers() uses it. A screen that needed two fingers calls that once it
    /// has what it needed, so a pinned finger does not stay on everything that comes after.
    void setPinnedRelease(std::function<void()> f) { pinnedRelease_ = std::move(f); }
    void releasePinnedPointers() {
        if (pinnedRelease_) pinnedRelease_();
    }

    /// Lifts every finger without a click, as a phone does when a call or another app takes the
    /// screen: what a finger holds (a drag, a hold button) is let go, and pointer input queued
    /// but not yet dispatched is dropped, so no press is left without its release.
    void cancelPointers();

    /// Called from a click's handler: the tap changed the whole screen (opened or closed an
    /// app), so for `seconds` a press near where it was is the second half of a double tap and
    /// is ignored, rather than landing on whatever the new screen has there. Elsewhere, nothing.
    void ignoreSecondTap(double seconds);

    /// A small popup over everything (the paste bubble over a field): a press inside it keeps
    /// the focus of the field being typed into; a press elsewhere closes it (hides its object)
    /// and goes on to what lies there; the back key only closes it. Null for none.
    void setPopup(Object* o) { popup_ = ObjectRef(o); }
    Object* popup() const;

    /// Fingers currently pressed, by id.
    std::vector<int> pressedPointers() const;

  private:
    struct Press {
        ObjectRef target;
        ObjectRef upHandler;
        ObjectRef clickHandler;
        ObjectRef dragHandler;
        ObjectRef longPressHandler;
        Vec2 start;
        Vec2 last;
        double pressedAt = 0;  // game time
        bool dragging = false;
        bool moved = false;        // past a finger's wobble from where it pressed
        bool longPressed = false;  // held long enough: its release clicks nothing
    };
    void longPresses();
    void down(Scene& scene, const InputEvent& e);
    void up(Scene& scene, const InputEvent& e);
    void move(const InputEvent& e);
    void scroll(Scene& scene, const InputEvent& e);

    UiSystem& ui_;
    std::vector<InputEvent> pending_;
    Vec2 lastClick_{0, 0};         // canvas units, where the last click was released
    double ignoreNearUntil_ = -1;  // game time
    bool clicking_ = false;        // a click's handler is running
    std::map<int, Press> presses_;
    ObjectRef selected_;
    ObjectRef focusedObject_;
    ObjectRef popup_;
    InputField* focused_ = nullptr;
    std::vector<std::function<void()>> backListeners_;
    std::function<void()> pinnedRelease_;
};

}  // namespace eng
