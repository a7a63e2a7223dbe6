#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

class LoadContext;

/// An attribute's text as the loader hands it to a property. A two-language property
/// (`title.es` / `title.en`) gets the Spanish text in `text` and the English one in `english`.
struct PropertyValue {
    std::string text;
    std::string english;
};

/// Reads one attribute into a component. Faults are reported through the context.
using PropertySetter = std::function<void(Component&, const PropertyValue&, LoadContext&)>;

/// Makes the call a button binding runs: the component, the argument written in the layout (if
/// any). Returns an empty function and sets `error` when the argument does not fit.
using OperationBinder = std::function<std::function<void()>(
    Component&, const std::optional<std::string>& argument, std::string& error)>;

/// What the loader knows of one component type: how to make one, its properties by attribute
/// name, and the operations a button can bind to. Types may inherit the tables of base types
/// (a screen controller those of its app base) by naming them.
class ComponentType {
  public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    struct Property {
        PropertySetter set;
        /// Written as two attributes, `name.es` and `name.en`.
        bool pair = false;
    };

    /// A type without a factory is abstract: layouts cannot place it, only inherit from it.
    ComponentType(std::string name, Factory factory);

    const std::string& name() const { return name_; }
    bool isAbstract() const { return !factory_; }
    std::unique_ptr<Component> create() const { return factory_ ? factory_() : nullptr; }

    void addProperty(const std::string& name, Property property);
    void addOperation(const std::string& name, OperationBinder binder);
    void addBase(std::string typeName) { bases_.push_back(std::move(typeName)); }

    /// This type's own entries (the registry looks through the bases).
    const Property* ownProperty(std::string_view name) const;
    const OperationBinder* ownOperation(std::string_view name) const;
    std::vector<std::string> ownPropertyNames() const;
    std::vector<std::string> ownOperationNames() const;
    const std::vector<std::string>& bases() const { return bases_; }

  private:
    std::string name_;
    Factory factory_;
    // Looked up for every attribute of every layout: hashed, and found by a view of the name.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const noexcept {
            return std::hash<std::string_view>{}(name);
        }
    };
    std::unordered_map<std::string, Property, NameHash, std::equal_to<>> properties_;
    std::unordered_map<std::string, OperationBinder, NameHash, std::equal_to<>> operations_;
    std::vector<std::string> bases_;
};

}  // namespace eng
