#include "engine/platform/Keyboard.h"

#include <SDL.h>

#include "engine/ui/text/Utf8.h"

namespace eng {

namespace {
std::shared_ptr<KeyboardHandle>& current() {
    static std::shared_ptr<KeyboardHandle> handle;
    return handle;
}
}  // namespace

void KeyboardHandle::close() {
    if (!open_) return;
    open_ = false;
    if (current().get() == this) {
        current().reset();
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    }
}

std::shared_ptr<KeyboardHandle> Keyboard::open(KeyboardHandle::Layout layout) {
    if (auto old = current()) old->close();
    auto h = std::make_shared<KeyboardHandle>();
    h->layout_ = layout;
    current() = h;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    return h;
}

std::shared_ptr<KeyboardHandle> Keyboard::active() {
    return current();
}

void Keyboard::type(const std::string& utf8) {
    if (auto h = current()) h->text_ += utf8;
}

void Keyboard::backspace() {
    auto h = current();
    if (!h || h->text_.empty()) return;
    h->text_.erase(utf8::previous(h->text_, h->text_.size()));
}

}  // namespace eng
