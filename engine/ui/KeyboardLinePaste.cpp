#include "engine/ui/KeyboardLinePaste.h"

#include "engine/core/Object.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/PasteBubble.h"

namespace eng {

namespace {
bool keyboardOpen() {
    auto k = Keyboard::active();
    return k && k->isOpen();
}
}  // namespace

void KeyboardLinePaste::onLongPress(const PointerEvent& e) {
    // The hold is no click: the button is pressed here, so the keyboard comes up as for a tap.
    Button* button = object().getComponent<Button>();
    if (!button || !button->interactable()) return;
    if (!keyboardOpen()) button->onPointerClick(e);
    if (!keyboardOpen()) return;
    if (PasteBubble* bubble = PasteBubble::current())
        bubble->offer(
            object(), [](const std::string& line) { Keyboard::type(line); }, keyboardOpen);
}

}  // namespace eng
