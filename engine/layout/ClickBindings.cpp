#include "engine/layout/ClickBindings.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace eng {

void ClickBindings::add(Button& button, BoundCall call) {
    if (!call.target || !call.bind) return;
    if (auto f = call.bind(*call.target)) button.onClick().addListener(std::move(f));
    calls_.push_back(std::move(call));
}

void ClickBindings::remapReferences(const CloneMap& map) {
    bool moved = false;
    for (BoundCall& call : calls_) {
        Component* copy = map.remap(call.target);
        if (copy != call.target) moved = true;
        call.target = copy;
    }
    if (!moved) return;
    Button* button = object().getComponent<Button>();
    if (!button) return;
    // The copied button still calls the original targets. Its listeners are made again from the
    // bindings.
    // FIXME: listeners that code added to the template itself are dropped here; ClickEvent
    // cannot remove single listeners yet.
    button->onClick().reset();
    for (const BoundCall& call : calls_)
        if (auto f = call.bind(*call.target)) button->onClick().addListener(std::move(f));
}

}  // namespace eng
