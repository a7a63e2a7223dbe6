#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/LayoutController.h"

namespace eng {

class Object;

/// The small "Paste" bubble a phone shows over a text field held down while the clipboard has
/// text. It sits on a full-screen holder above every screen; its `bubble` child is the pill the
/// player taps (its caption is the game's, in the player's language). A tap on it types the
/// clipboard's text, made one line (Clipboard::forOneLine), into what was held: a field, or a
/// line the game draws from the open keyboard. A press anywhere else, the back key, or what
/// was held going away or typed into no more hides it.
class PasteBubble : public BehaviourOf<PasteBubble>, public LayoutController {
  public:
    static constexpr const char* kTypeName = "PasteBubble";

    /// The bubble of the loaded screens, or null.
    static PasteBubble* current();

    void setBubble(Object* bubble);
    Object* bubble() const { return bubble_; }

    /// A long press on `over`: the bubble comes up over it when the clipboard has something a
    /// paste would type. Its tap gives that text to `type`, while `over` lives and `wanted`
    /// says it still takes typing.
    void offer(Object& over, std::function<void(const std::string&)> type,
               std::function<bool()> wanted);
    /// The bubble tapped: the clipboard goes where it was offered, and the bubble away.
    void paste();
    void hide();
    bool showing() const;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    /// Placed in the layout pass, once what was held has its rectangle for the frame (the
    /// holder comes after every screen), so it follows a dialog sliding in.
    void layoutChildren(Object& self, const Rect& selfLocal) override;
    void remapReferences(const CloneMap& map) override;

  private:
    // Over what was held, centred on it and inside the screen; under it when there is no room
    // above.
    void place();
    Object* bubble_ = nullptr;
    ObjectRef over_;
    std::function<void(const std::string&)> type_;
    std::function<bool()> wanted_;
};

}  // namespace eng
