#include "engine/ui/PasteBubble.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {
PasteBubble* gCurrent = nullptr;
// Between the field's edge and the bubble, in canvas units.
constexpr float kGap = 16.0f;
}  // namespace

PasteBubble* PasteBubble::current() {
    return gCurrent;
}

void PasteBubble::setBubble(Object* bubble) {
    bubble_ = bubble;
    if (bubble_) bubble_->setActive(false);
}

void PasteBubble::Awake() {
    gCurrent = this;
}

void PasteBubble::OnDestroy() {
    if (gCurrent == this) gCurrent = nullptr;
}

bool PasteBubble::showing() const {
    return bubble_ && bubble_->activeInHierarchy();
}

void PasteBubble::offer(Object& over, std::function<void(const std::string&)> type,
                        std::function<bool()> wanted) {
    if (!bubble_ || !Clipboard::hasText() || Clipboard::forOneLine(Clipboard::text()).empty()) {
        hide();
        return;
    }
    over_ = ObjectRef(&over);
    type_ = std::move(type);
    wanted_ = std::move(wanted);
    bubble_->setActive(true);
    place();
    if (auto* es = EventSystem::current()) es->setPopup(bubble_);
}

void PasteBubble::paste() {
    Object* over = over_.get();
    auto type = std::move(type_);
    const bool wanted = over && over->activeInHierarchy() && wanted_ && wanted_();
    hide();
    if (!wanted || !type) return;
    const std::string text = Clipboard::forOneLine(Clipboard::text());
    if (!text.empty()) type(text);
}

void PasteBubble::hide() {
    over_ = ObjectRef();
    type_ = nullptr;
    wanted_ = nullptr;
    if (bubble_) bubble_->setActive(false);
}

void PasteBubble::place() {
    Object* over = over_.get();
    if (!over || !bubble_) return;
    const Rect& area = object().rect().worldRect();
    const Rect& at = over->rect().worldRect();
    RectTransform& r = bubble_->rect();
    const Vec2 size = r.worldRect().size.x > 0 ? r.worldRect().size : r.sizeDelta();
    // Canvas y grows upwards: above the field is past its top edge.
    float y = at.max().y + kGap;
    if (y + size.y > area.max().y) y = at.min.y - kGap - size.y;
    const float half = size.x / 2;
    const float x = std::clamp(at.center().x, area.min.x + half,
                               std::max(area.min.x + half, area.max().x - half));
    // The bubble is anchored at its holder's lower left corner, its pivot at its own centre.
    r.setAnchoredPosition(Vec2(x - area.min.x + (r.pivot().x - 0.5f) * size.x,
                               y - area.min.y + r.pivot().y * size.y));
}

void PasteBubble::LateUpdate() {
    if (!showing()) return;
    // It goes with what was held: hidden, destroyed, or typed into no more.
    Object* over = over_.get();
    if (!over || !over->activeInHierarchy() || !wanted_ || !wanted_()) {
        hide();
        return;
    }
    // Laid out again every frame it shows: what it stands over may be moving.
    markLayoutChanged();
}

void PasteBubble::layoutChildren(Object&, const Rect&) {
    if (showing()) place();
}

void PasteBubble::remapReferences(const CloneMap& map) {
    bubble_ = map.remap(bubble_);
}

}  // namespace eng
