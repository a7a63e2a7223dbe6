#include "engine/layout/LayoutLoader.h"

#include "engine/layout/LayoutBuild.h"
#include "engine/platform/Assets.h"

namespace eng {

LayoutLoader::LayoutLoader(const ComponentRegistry& registry)
    : LayoutLoader(registry, &LayoutLoader::readAsset) {}

LayoutLoader::LayoutLoader(const ComponentRegistry& registry, FileSource source)
    : registry_(registry), source_(std::move(source)) {}

std::optional<std::string> LayoutLoader::readAsset(const std::string& name) {
    auto bytes = Assets::readAll(name);
    if (!bytes) return std::nullopt;
    // One copy of the bytes: from the vector's iterators, an unoptimised build copies them one
    // by one (for every layout of every screen).
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

LayoutResult LayoutLoader::load(const std::string& name) const {
    LayoutBuild build(registry_, source_);
    return build.run(name, nullptr);
}

LayoutResult LayoutLoader::loadText(std::string_view text, const std::string& name) const {
    LayoutBuild build(registry_, source_);
    const std::string copy(text);
    return build.run(name, &copy);
}

}  // namespace eng
