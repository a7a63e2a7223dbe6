/*
 * Keeps component types by name and answers lookups that span a type and its bases. The lookups
 * share `walk`, which visits the type itself, then its bases depth first in the order they were
 * added, until the visitor returns true. Bases are stored as names and resolved during the walk,
 * so a type may be registered before its bases; `problems` lists the names that do not resolve.
 */
#include "engine/layout/ComponentRegistry.h"

#include <algorithm>
#include <set>

#include "engine/platform/TextJoin.h"

namespace eng {

ComponentType& ComponentRegistry::addType(std::string name, ComponentType::Factory factory) {
    auto it = types_.find(name);
    if (it != types_.end()) {
        // Noted once per repeat, so a name registered three times gives two lines in `problems`.
        duplicates_.push_back(name);
        // The later table wins, so a fixed table can be tried without deleting the old one.
        it->second = std::make_unique<ComponentType>(name, std::move(factory));
        return *it->second;
    }
    auto type = std::make_unique<ComponentType>(name, std::move(factory));
    // Taken before the pointer moves into the map; the type itself stays where it is on the heap,
    // so the reference remains good.
    ComponentType& ref = *type;
    types_.emplace(std::move(name), std::move(type));
    return ref;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

const ComponentType::Property* ComponentRegistry::property(const ComponentType& type,
                                                           std::string_view name) const {
    const ComponentType::Property* found = nullptr;
    // The walk ends at the first hit, so an own entry hides a base's entry of the same name.
    // Without a hit the last visit leaves `found` null.
    walk(type, [&](const ComponentType& t) {
        found = t.ownProperty(name);
        return found != nullptr;
    });
    return found;
}

const OperationBinder* ComponentRegistry::operation(const ComponentType& type,
                                                    std::string_view name) const {
    const OperationBinder* found = nullptr;
    walk(type, [&](const ComponentType& t) {
        found = t.ownOperation(name);
        return found != nullptr;
    });
    return found;
}

std::vector<std::string> ComponentRegistry::propertyNames(const ComponentType& type) const {
    std::set<std::string> names;
    // Returning false keeps the walk going into the bases; the set sorts the names and drops
    // repeats.
    walk(type, [&](const ComponentType& t) {
        for (auto& n : t.ownPropertyNames())
            names.insert(n);
        return false;
    });
    return {names.begin(), names.end()};
}

std::vector<std::string> ComponentRegistry::operationNames(const ComponentType& type) const {
    std::set<std::string> names;
    walk(type, [&](const ComponentType& t) {
        for (auto& n : t.ownOperationNames())
            names.insert(n);
        return false;
    });
    return {names.begin(), names.end()};
}

std::vector<std::string> ComponentRegistry::problems() const {
    std::vector<std::string> out;
    for (const std::string& name : duplicates_)
        out.push_back(joinText({"component type '", name, "' is registered twice"}));
    for (auto& [name, type] : types_) {
        for (const std::string& base : type->bases())
            if (!find(base))
                out.push_back(
                    joinText({"'", name, "' inherits from '", base, "', which is not registered"}));
        // A circle: the type is reached again from its own bases.
        std::set<const ComponentType*> seen;
        // Starts from the bases, not the type, so meeting the type again proves a circle. If Menu
        // inherits Panel and Panel inherits Menu, the stack yields Panel, then Menu, and Menu is
        // reported; Panel gets its own line in its turn.
        std::vector<const ComponentType*> stack;
        for (const std::string& base : type->bases())
            if (const ComponentType* b = find(base)) stack.push_back(b);
        bool circle = false;
        while (!stack.empty() && !circle) {
            const ComponentType* t = stack.back();
            stack.pop_back();
            if (t == type.get()) circle = true;
            // Expanding a type only once also ends the search when the circle lies among the bases
            // and does not include `type`.
            if (!seen.insert(t).second) continue;
            for (const std::string& base : t->bases())
                if (const ComponentType* b = find(base)) stack.push_back(b);
        }
        if (circle) out.push_back(joinText({"'", name, "' inherits from itself"}));
    }
    return out;
}

}  // namespace eng
