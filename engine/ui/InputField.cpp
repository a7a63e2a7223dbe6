#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/platform/Keyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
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
    if (textComponent_) textComponent_->setText(text_);
    if (placeholder_) placeholder_->setActive(text_.empty());
    if (caret_ && !focused_) caret_->setActive(false);
}

void InputField::focus() {
    if (auto* es = EventSystem::current()) es->setFocused(this);
}

void InputField::onPointerClick(const PointerEvent&) {
    if (interactable_) focus();
}

void InputField::onFocusChanged(bool focused) {
    focused_ = focused;
    if (focused) {
        // On phones this brings up the platform keyboard.
        Keyboard::open(numeric_ ? KeyboardHandle::Layout::PhonePad
                                : KeyboardHandle::Layout::Default);
        if (auto* e = Engine::current()) blinkStart_ = e->time().time();
    } else if (auto k = Keyboard::active()) {
        k->close();
    }
    refresh();
}

void InputField::insertText(const std::string& utf8) {
    std::string clean;
    utf8::appendSanitized(clean, utf8);
    // One line only: a pasted line break ends the text there.
    if (auto nl = clean.find_first_of("\r\n"); nl != std::string::npos) clean.resize(nl);
    std::string next = text_ + clean;
    if (limit_ > 0) {
        size_t count = 0, pos = 0;
        while (pos < next.size() && count < static_cast<size_t>(limit_)) {
            pos = utf8::next(next, pos);
            ++count;
        }
        next.resize(pos);
    }
    setText(std::move(next));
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
