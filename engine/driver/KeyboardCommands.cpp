// The driver's commands for the on-screen keyboard: what a phone shows while the player types
// (whether the keyboard is up, and which field it keeps in view) and an input method's word in
// the making, before it is chosen; and the clipboard, filled as a player copying something in
// another app would.

#include <string>

#include "engine/driver/AutomationDriver.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/EventSystem.h"

namespace eng {

void AutomationDriver::keyboard() {
    auto k = Keyboard::active();
    if (!k || !k->isOpen()) {
        out_ << "closed\n";
        return;
    }
    const KeyboardHandle::Area& a = k->fieldArea();
    out_ << "open " << (k->layout() == KeyboardHandle::Layout::PhonePad ? "phonepad" : "default");
    if (!a.empty()) out_ << ' ' << a.x << ' ' << a.y << ' ' << a.w << ' ' << a.h;
    out_ << '\n';
}

bool AutomationDriver::compose(std::string_view text) {
    parts_.events.queue({InputEvent::Kind::Compose, 0, {}, std::string(text)});
    return frames(1);
}

void AutomationDriver::clipboard(std::string_view text) {
    // "\n" stands for a line break, as in a `=Text` selector: copied text often has them.
    std::string copied;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            copied += '\n';
            ++i;
        } else {
            copied += text[i];
        }
    }
    Clipboard::setText(copied);
}

}  // namespace eng
