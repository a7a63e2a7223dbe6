#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/layout/LayoutError.h"

namespace eng {

class ComponentRegistry;

/// What a load gives: the detached tree, or the list of every fault found.
struct LayoutResult {
    /// Null when the load failed.
    std::unique_ptr<Object> root;
    LayoutErrors errors;
    /// The faults of isolated includes (parts) that could not be built: each such part is in
    /// the tree, hidden and marked with a LayoutFault; the rest of the tree is sound.
    LayoutErrors partFaults;

    bool ok() const { return root != nullptr && errors.empty(); }
};

/// Reads layout files (XML, one per screen or panel, see docs/LAYOUTS.md) into detached object
/// trees: objects with their rect transforms, components with their properties, child objects
/// and included layouts; then resolves references and button bindings against the whole tree.
///
/// A fault never stops the reading: every fault is collected with its file and line, and a load
/// with faults gives no tree. No behaviour hook runs and no texture is made (pictures are only
/// decoded), so loads may run on the scene-loading worker thread.
class LayoutLoader {
  public:
    /// Gives the text of a file by its asset name ("layouts/home.xml"), or nullopt if missing.
    using FileSource = std::function<std::optional<std::string>(const std::string& name)>;

    /// Reads files from the packaged assets.
    explicit LayoutLoader(const ComponentRegistry& registry);
    LayoutLoader(const ComponentRegistry& registry, FileSource source);

    /// Loads the layout file `name` ("layouts/home.xml") with everything it includes.
    LayoutResult load(const std::string& name) const;
    /// Loads a layout from text; `name` stands for the file in messages.
    LayoutResult loadText(std::string_view text, const std::string& name) const;

    /// Reads packaged assets (the default source).
    static std::optional<std::string> readAsset(const std::string& name);

  private:
    const ComponentRegistry& registry_;
    FileSource source_;
};

}  // namespace eng
