#pragma once

#include <memory>
#include <string>

namespace eng {

/// The on-screen keyboard as the game sees it: opened with a layout, its typed text read through
/// the handle, closed by the game. On phones it is the platform's keyboard; on desktop the
/// physical keyboard types into it.
class KeyboardHandle {
  public:
    enum class Layout { Default, PhonePad };

    Layout layout() const { return layout_; }
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    bool isOpen() const { return open_; }
    void close();

  private:
    friend class Keyboard;
    Layout layout_ = Layout::Default;
    std::string text_;
    bool open_ = true;
};

class Keyboard {
  public:
    /// Opens a keyboard with empty text (single line, no autocorrection, not a password field).
    static std::shared_ptr<KeyboardHandle> open(KeyboardHandle::Layout layout);
    /// The keyboard that is open now, or null.
    static std::shared_ptr<KeyboardHandle> active();
    /// Typing from the platform goes to the open keyboard.
    static void type(const std::string& utf8);
    static void backspace();
};

}  // namespace eng
