#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/SourcePlace.h"

namespace eng {

class Object;
class LoadContext;

/// The attributes of an <object> element (and of an <include>, which override the included
/// root's): name, active, and the rect transform's anchorMin, anchorMax, pivot, pos, size,
/// offsetMin, offsetMax, scale and rotation. They are applied in that order whatever order they
/// are written in, so that offsets always work from the anchors and pivot of the same element.
class ObjectAttributes {
  public:
    /// An attribute as written; its name and value belong to the parsed document, which
    /// outlives the call to apply.
    struct Written {
        int kind = 0;  // its place in names()
        std::string_view value;
        SourcePlace where;
    };

    /// The place of this attribute in names(), or -1 when the element does not take it.
    static int kind(std::string_view name);
    /// Applies the attributes to `object`, reporting values that do not parse.
    static void apply(const std::vector<Written>& attributes, Object& object, LoadContext& ctx);
    /// The names, for messages.
    static const std::vector<std::string>& names();
};

}  // namespace eng
