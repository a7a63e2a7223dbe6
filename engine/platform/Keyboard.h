#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {

/// The on-screen keyboard as the game sees it: opened with a layout, its typed text read through
/// the handle, closed by the game. On phones it is the platform's keyboard; on desktop the
/// physical keyboard types into it.
class KeyboardHandle {
  public:
    enum class Layout { Default, PhonePad };
    /// The most characters a line typed or pasted may take where nothing sets a limit: a long
    /// paste is cut there, rather than drawn as one line thousands of letters wide.
    static constexpr int kMostCharacters = 64;

    /// Where the field being typed into is on the drawing area, in pixels from its top left
    /// corner. The platform keeps it in view above its keyboard (iOS moves the game's view up,
    /// Android pans its window) and puts an input method's suggestions beside it.
    struct Area {
        int x = 0, y = 0, w = 0, h = 0;
        bool empty() const { return w <= 0 || h <= 0; }
        bool operator==(const Area&) const = default;
    };

    Layout layout() const { return layout_; }
    const std::string& text() const { return text_; }
    void setText(std::string t) { text_ = std::move(t); }
    bool isOpen() const { return open_; }
    void close();
    /// Empty when the game gave none (what is typed shows somewhere of the game's own).
    const Area& fieldArea() const { return area_; }

  private:
    friend class Keyboard;
    Layout layout_ = Layout::Default;
    std::string text_;
    bool open_ = true;
    Area area_;
};

class Keyboard {
  public:
    /// Opens a keyboard with empty text (single line, no autocorrection, not a password field),
    /// keeping `field` in view when given.
    static std::shared_ptr<KeyboardHandle> open(KeyboardHandle::Layout layout,
                                                KeyboardHandle::Area field = {});
    /// The keyboard that is open now, or null.
    static std::shared_ptr<KeyboardHandle> active();
    /// Asks the platform to show the open keyboard again: the system hides it on its own (the
    /// Android back key, a trip to the background) while the game's field keeps the focus.
    static void show();
    /// The field of the open keyboard moved (its screen slid in, the window was resized).
    static void setFieldArea(KeyboardHandle::Area field);
    /// How a drawing-area rectangle becomes one of the window's (set by the window backend:
    /// letterbox bars and high-density screens); without it the rectangle is used as it is.
    static void setToWindow(std::function<KeyboardHandle::Area(KeyboardHandle::Area)> toWindow);
    /// Typing from the platform goes to the open keyboard.
    static void type(const std::string& utf8);
    static void backspace();
};

}  // namespace eng
