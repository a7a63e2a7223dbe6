#pragma once

#include <functional>
#include <string>

namespace eng {

class Component;
struct CloneMap;

/// The references each component type declares (its layout fields that name an object or a
/// component), kept for the whole process so that every copy of a template remaps them: a copy
/// never points into its template because someone forgot a field.
///
/// The layout registry declares them as it registers each type's fields; Object::clone applies
/// them to every copied component before the component's own remapReferences. Declaring the
/// same reference twice (two registries) keeps one. Safe from any thread.
class DeclaredReferences {
  public:
    /// Whether a component has the field (is of the declaring class, or derived from it).
    using Applies = std::function<bool(const Component&)>;
    /// Points the field of a copy at the copy's parts.
    using Remap = std::function<void(Component&, const CloneMap&)>;

    /// `key` names the field uniquely (its class and name).
    static void declare(const std::string& key, Applies applies, Remap remap);

    /// Remaps every declared reference that `copy` has.
    static void remap(Component& copy, const CloneMap& map);

    DeclaredReferences() = delete;
};

}  // namespace eng
