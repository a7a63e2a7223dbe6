#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PasteBubble.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/TextServices.h"
#include "engine/ui/text/Utf8.h"

namespace eng {

void InputField::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    refresh();
}

void InputField::setTextComponent(Text* t) {
    textComponent_ = t;
    // What the player types is shown as typed: a "<b>" stays visible.
    if (t) t->setRichText(false);
    // A text longer than the field shows its end, where the player is typing.
    if (t) t->setOverflow(TextOverflow::KeepEnd);
    refresh();
}

void InputField::refresh() {
    if (textComponent_) textComponent_->setText(text_ + composition_);
    if (placeholder_) placeholder_->setActive(text_.empty() && composition_.empty());
    if (caret_ && !focused_) caret_->setActive(false);
}

void InputField::focus() {
    if (auto* es = EventSystem::current()) es->setFocused(this);
}

void InputField::onPointerClick(const PointerEvent&) {
    if (!interactable_) return;
    // Tapping the focused field again brings back a keyboard the system put away.
    if (focused_)
        Keyboard::show();
    else
        focus();
}

void InputField::onLongPress(const PointerEvent&) {
    if (!interactable_) return;
    // Held as a phone's field is held: it takes the focus (the keyboard comes up) and the
    // bubble offers what was copied.
    if (!focused_) focus();
    if (PasteBubble* bubble = PasteBubble::current())
        bubble->offer(
            object(), [this](const std::string& line) { paste(line); },
            [this] { return focused_; });
}

void InputField::paste(const std::string& line) {
    if (!interactable_) return;
    const size_t before = text_.size();
    insertText(line);
    // The platform keyboard's text follows the field, as it does for typing.
    if (text_.size() > before) Keyboard::type(text_.substr(before));
}

KeyboardArea InputField::screenArea() const {
    const EventSystem* es = EventSystem::current();
    if (!es) return {};
    const Rect& r = object().rect().worldRect();
    // Canvas y grows upwards, the screen's downwards.
    const Vec2 a = es->ui().canvasToScreen(r.min), b = es->ui().canvasToScreen(r.max());
    return {static_cast<int>(std::floor(std::min(a.x, b.x))),
            static_cast<int>(std::floor(std::min(a.y, b.y))),
            static_cast<int>(std::ceil(std::abs(b.x - a.x))),
            static_cast<int>(std::ceil(std::abs(b.y - a.y)))};
}

void InputField::onFocusChanged(bool focused) {
    focused_ = focused;
    composition_.clear();
    if (focused) {
        // On phones this brings up the platform keyboard, with the field kept above it.
        Keyboard::open(
            numeric_ ? KeyboardHandle::Layout::PhonePad : KeyboardHandle::Layout::Default,
            screenArea());
        if (auto* e = Engine::current()) blinkStart_ = e->time().time();
    } else if (auto k = Keyboard::active()) {
        k->close();
    }
    refresh();
}

namespace {
// What may go into a one-line field: well-formed UTF-8 up to the first line break (a pasted
// paragraph ends there), at most `room` characters.
std::string oneLine(const std::string& utf8, long room) {
    std::string clean;
    utf8::appendSanitized(clean, utf8);
    if (auto nl = clean.find_first_of("\r\n"); nl != std::string::npos) clean.resize(nl);
    size_t count = 0, pos = 0;
    while (pos < clean.size() && count < static_cast<size_t>(room)) {
        pos = utf8::next(clean, pos);
        ++count;
    }
    clean.resize(pos);
    return clean;
}

long characters(const std::string& utf8) {
    long count = 0;
    for (size_t pos = 0; pos < utf8.size(); pos = utf8::next(utf8, pos))
        ++count;
    return count;
}
}  // namespace

long InputField::room() const {
    const int limit = limit_ > 0 ? limit_ : KeyboardHandle::kMostCharacters;
    return std::max(0L, limit - characters(text_));
}

void InputField::insertText(const std::string& utf8) {
    // Committed text replaces what was being composed.
    composition_.clear();
    const std::string clean = oneLine(utf8, room());
    if (clean.empty()) {
        refresh();
        return;
    }
    setText(text_ + clean);
}

void InputField::setComposition(const std::string& utf8) {
    std::string clean = oneLine(utf8, room());
    if (clean == composition_) return;
    composition_ = std::move(clean);
    refresh();
}

void InputField::backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    next.erase(utf8::previous(next, next.size()));
    setText(std::move(next));
}

void InputField::submit() {
    if (onSubmit) {
        onSubmit(text_);
        return;
    }
    if (!submitButton_ || !submitButton_->interactable()) return;
    Object& button = submitButton_->object();
    if (!button.activeInHierarchy()) return;
    if (auto* es = EventSystem::current()) es->setSelected(&button);
    submitButton_->onPointerClick(PointerEvent{});
}

void InputField::Update() {
    // The field moves with its screen (sliding in, a resized window): the platform keeps
    // following it.
    if (focused_) Keyboard::setFieldArea(screenArea());
    if (!caret_) return;
    if (!focused_) {
        caret_->setActive(false);
        return;
    }
    const double t = Engine::current() ? Engine::current()->time().time() - blinkStart_ : 0;
    caret_->setActive(std::fmod(t, 1.0) < 0.5);
    if (textComponent_) {
        // The caret stands after the last character, from where the text starts.
        // A text wider than its box shows only its end, which the box's right edge holds.
        const float width = std::min(textComponent_->preferredSize(0).x,
                                     textComponent_->object().rect().worldRect().size.x);
        const float textLeft = textComponent_->object().rect().offsetMin().x;
        Vec2 p = caret_->rect().anchoredPosition();
        caret_->rect().setAnchoredPosition(Vec2(textLeft + width + 4, p.y));
    }
}

void InputField::OnDisable() {
    if (focused_)
        if (auto* es = EventSystem::current()) es->setFocused(nullptr);
}

void InputField::remapReferences(const CloneMap& map) {
    textComponent_ = map.remap(textComponent_);
    placeholder_ = map.remap(placeholder_);
    caret_ = map.remap(caret_);
    submitButton_ = map.remap(submitButton_);
}

}  // namespace eng
