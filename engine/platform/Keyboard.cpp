/*
 * Keeps at most one open keyboard in a shared slot, which typing, backspacing, showing and moving
 * the field all go through; with the slot empty they do nothing. Opening closes the previous
 * handle first, and closing empties the slot, while a handle the caller kept still holds its text.
 * SDL is called only while its video part is running, so the text logic also works without a
 * window.
 */
#include "engine/platform/Keyboard.h"

#include <SDL.h>

#include "engine/ui/text/Utf8.h"

namespace eng {

namespace {
std::shared_ptr<KeyboardHandle>& current() {
    static std::shared_ptr<KeyboardHandle> handle;
    return handle;
}

std::function<KeyboardHandle::Area(KeyboardHandle::Area)>& toWindow() {
    static std::function<KeyboardHandle::Area(KeyboardHandle::Area)> f;
    return f;
}

// Tells the platform where the field is, before its keyboard shows (Android places its editor
// there when the keyboard opens) and whenever it moves.
void tellPlatform(const KeyboardHandle::Area& field) {
    // An empty area leaves the rectangle set earlier in place.
    if (field.empty() || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    const KeyboardHandle::Area w = toWindow() ? toWindow()(field) : field;
    SDL_Rect r{w.x, w.y, w.w, w.h};
    SDL_SetTextInputRect(&r);
}
}  // namespace

void KeyboardHandle::close() {
    if (!open_) return;
    open_ = false;
    if (current().get() == this) {
        // This may drop the last reference to this very object, so no member is touched
        // afterwards.
        current().reset();
        if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    }
}

std::shared_ptr<KeyboardHandle> Keyboard::open(KeyboardHandle::Layout layout,
                                               KeyboardHandle::Area field) {
    if (auto old = current()) old->close();
    auto h = std::make_shared<KeyboardHandle>();
    h->layout_ = layout;
    h->area_ = field;
    current() = h;
    tellPlatform(field);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    return h;
}

std::shared_ptr<KeyboardHandle> Keyboard::active() {
    return current();
}

void Keyboard::show() {
    auto h = current();
    if (!h || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    tellPlatform(h->area_);
    SDL_StartTextInput();
}

void Keyboard::setFieldArea(KeyboardHandle::Area field) {
    auto h = current();
    // An unchanged area stops here, so a caller may repeat it every frame without reaching the
    // platform.
    if (!h || h->area_ == field) return;
    h->area_ = field;
    tellPlatform(field);
}

void Keyboard::setToWindow(std::function<KeyboardHandle::Area(KeyboardHandle::Area)> f) {
    toWindow() = std::move(f);
}

void Keyboard::type(const std::string& utf8) {
    auto h = current();
    if (!h) return;
    size_t count = 0, pos = 0;
    for (; pos < h->text_.size(); pos = utf8::next(h->text_, pos))
        ++count;
    std::string clean;
    utf8::appendSanitized(clean, utf8);
    // The limit counts characters, not bytes: with 62 held and five pasted, the loop stops after
    // two, and pos is the byte where the third begins, so no character is split. Text already at
    // the limit leaves pos at 0 and nothing is added.
    for (pos = 0;
         pos < clean.size() && count < static_cast<size_t>(KeyboardHandle::kMostCharacters);
         pos = utf8::next(clean, pos))
        ++count;
    h->text_.append(clean, 0, pos);
}

void Keyboard::backspace() {
    auto h = current();
    if (!h || h->text_.empty()) return;
    // Erases from the last character's first byte to the end, so a multi-byte character goes
    // whole.
    h->text_.erase(utf8::previous(h->text_, h->text_.size()));
}

}  // namespace eng
