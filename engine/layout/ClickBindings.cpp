#include "engine/layout/ClickBindings.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"

namespace eng {

void ClickBindings::add(Button& button, BoundCall call) {
    if (!call.target || !call.bind) return;
    uint64_t id = 0;
    // The call dies with its target: a button never calls a controller that is gone.
    if (auto f = call.bind(*call.target))
        id = button.onClick().addListener(std::move(f), call.target->object().ref());
    calls_.push_back(std::move(call));
    listeners_.push_back(id);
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
    // The copied button still calls the original targets: its bound listeners are made again
    // for the copy's targets; listeners that code added to the template stay.
    for (size_t i = 0; i < calls_.size(); ++i) {
        if (listeners_[i]) button->onClick().removeListener(listeners_[i]);
        listeners_[i] = 0;
        if (auto f = calls_[i].bind(*calls_[i].target))
            listeners_[i] =
                button->onClick().addListener(std::move(f), calls_[i].target->object().ref());
    }
}

}  // namespace eng
