#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

namespace eng {

class InputField;
class Object;

/// The small "Paste" bubble a phone shows over a text field held down while the clipboard has
/// text. It sits on a full-screen holder above every screen; its `bubble` child is the pill the
/// player taps (its caption is the game's, in the player's language). A tap on it types the
/// clipboard's text into the field, made one line and cut to the field's limit; a press
/// anywhere else, the back key, or the field going away hides it.
class PasteBubble : public BehaviourOf<PasteBubble> {
  public:
    static constexpr const char* kTypeName = "PasteBubble";

    /// The bubble of the loaded screens, or null.
    static PasteBubble* current();

    void setBubble(Object* bubble);
    Object* bubble() const { return bubble_; }

    /// A long press on `field`: the bubble comes up over it when the clipboard has something a
    /// paste would type.
    void offer(InputField& field);
    /// The bubble tapped: the clipboard goes into the field, and the bubble away.
    void paste();
    void hide();
    bool showing() const;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void remapReferences(const CloneMap& map) override;

  private:
    InputField* field() const;
    // Over the field, centred on it and inside the screen; under it when there is no room above.
    void place();
    Object* bubble_ = nullptr;
    ObjectRef fieldObject_;
    InputField* field_ = nullptr;
};

}  // namespace eng
