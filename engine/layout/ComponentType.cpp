/*
 * Stores one type's own property and operation tables, keyed by name, without looking at its
 * bases; the registry combines the tables.
 */
#include "engine/layout/ComponentType.h"

namespace eng {

ComponentType::ComponentType(std::string name, Factory factory)
    : name_(std::move(name)), factory_(std::move(factory)) {}

void ComponentType::addProperty(const std::string& name, Property property) {
    // Adding a name again replaces its entry, with no record of the earlier one.
    properties_[name] = std::move(property);
}

void ComponentType::addOperation(const std::string& name, OperationBinder binder) {
    operations_[name] = std::move(binder);
}

const ComponentType::Property* ComponentType::ownProperty(std::string_view name) const {
    auto it = properties_.find(name);
    // The pointer leads into the map: it survives later additions, but not the type itself.
    return it == properties_.end() ? nullptr : &it->second;
}

const OperationBinder* ComponentType::ownOperation(std::string_view name) const {
    auto it = operations_.find(name);
    return it == operations_.end() ? nullptr : &it->second;
}

// The order is that of the hash table, so callers that need sorted names must sort them.
std::vector<std::string> ComponentType::ownPropertyNames() const {
    std::vector<std::string> names;
    for (auto& [name, p] : properties_)
        names.push_back(name);
    return names;
}

std::vector<std::string> ComponentType::ownOperationNames() const {
    std::vector<std::string> names;
    for (auto& [name, op] : operations_)
        names.push_back(name);
    return names;
}

}  // namespace eng
