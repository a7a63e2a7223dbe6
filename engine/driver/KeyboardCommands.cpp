// The driver's commands for the on-screen keyboard: what a phone shows while the player types
// (whether the keyboard is up, and which field it keeps in view) and an input method's word in
// the making, before it is chosen.

#include <string>

#include "engine/driver/AutomationDriver.h"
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

}  // namespace eng
