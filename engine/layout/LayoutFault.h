#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/layout/LayoutError.h"

namespace eng {

/// Marks the root of a part of a layout that could not be built (an isolated include with
/// faults): the part is hidden and stays so, and this says why. The rest of the tree loaded
/// normally; references from it into the part are left unset.
class LayoutFault : public ComponentOf<LayoutFault> {
  public:
    static constexpr const char* kTypeName = "LayoutFault";

    LayoutErrors errors;

    /// The first fault, "layouts/apps/notes.xml:12: unknown element <Imgae>".
    std::string first() const {
        return errors.empty() ? std::string() : errors.list().front().text();
    }
};

}  // namespace eng
