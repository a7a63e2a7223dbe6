#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/layout/LoadContext.h"

namespace eng {

class Button;

/// The calls a layout bound to its object's button (onClick="#Ctl.Open(2)"). It keeps them so
/// that a copied template whose button calls a controller inside the same template calls the
/// copy's controller, not the original's.
class ClickBindings : public ComponentOf<ClickBindings> {
  public:
    static constexpr const char* kTypeName = "ClickBindings";

    /// Adds the call to the button's listeners and remembers it.
    void add(Button& button, BoundCall call);
    const std::vector<BoundCall>& calls() const { return calls_; }

    void remapReferences(const CloneMap& map) override;

  private:
    std::vector<BoundCall> calls_;
    // The listener each call added to the button, so that a copy replaces only those.
    std::vector<uint64_t> listeners_;
};

}  // namespace eng
