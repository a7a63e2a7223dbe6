#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {

using KeyboardArea = KeyboardHandle::Area;
class Button;
class Text;
class Object;

/// A single-line text field: shows its text in `textComponent`, the placeholder object while it
/// is empty, and a caret while focused. A tap focuses it (on phones that opens the keyboard);
/// typing and backspace go to the focused field. Held down, it takes the focus and offers the
/// paste bubble when the clipboard has text.
class InputField : public BehaviourOf<InputField>,
                   public PointerClickHandler,
                   public LongPressHandler {
  public:
    static constexpr const char* kTypeName = "InputField";

    const std::string& text() const { return text_; }
    void setText(std::string text);
    void setTextComponent(Text* t);
    Text* textComponent() const { return textComponent_; }
    void setPlaceholder(Object* p) {
        placeholder_ = p;
        refresh();
    }
    Object* placeholder() const { return placeholder_; }
    void setCaret(Object* caret) {
        caret_ = caret;
        refresh();
    }
    /// The phone pad instead of the full keyboard when focused.
    void setNumeric(bool on) { numeric_ = on; }
    /// The most characters the field takes; 0 (the default) is a line's worth,
    /// KeyboardHandle::kMostCharacters.
    void setCharacterLimit(int limit) { limit_ = limit; }
    void setInteractable(bool on) { interactable_ = on; }

    bool isFocused() const { return focused_; }
    void focus();

    void insertText(const std::string& utf8);
    /// What an input method is composing (a word being spelt out before it is chosen): shown
    /// after the text, within the character limit, but not part of text() until it is
    /// committed as typed text. Empty ends it.
    void setComposition(const std::string& utf8);
    const std::string& composition() const { return composition_; }
    void backspace();
    /// Types a paste (one line, see Clipboard::forOneLine), cut to the field's limit, as if the
    /// player had typed it.
    void paste(const std::string& line);
    /// Enter on a keyboard, the on-screen keyboard's done key: runs onSubmit when set, else
    /// presses the submit button (a password field's check button), as a tap on it would.
    void submit();
    std::function<void(const std::string&)> onSubmit;
    void setSubmitButton(Button* b) { submitButton_ = b; }

    void onPointerClick(const PointerEvent& e) override;
    void onLongPress(const PointerEvent& e) override;
    void onFocusChanged(bool focused);
    void Update() override;
    void OnDisable() override;
    void remapReferences(const CloneMap& map) override;

  private:
    void refresh();
    // Where the field is on the drawing area (for the platform keyboard to keep it in view).
    KeyboardArea screenArea() const;
    // Characters that may still be added.
    long room() const;
    std::string text_;
    std::string composition_;
    Text* textComponent_ = nullptr;
    Object* placeholder_ = nullptr;
    Object* caret_ = nullptr;
    Button* submitButton_ = nullptr;
    bool focused_ = false;
    bool numeric_ = false;
    bool interactable_ = true;
    int limit_ = 0;
    double blinkStart_ = 0;
};

}  // namespace eng
