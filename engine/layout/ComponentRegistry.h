#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/layout/ComponentType.h"

namespace eng {

template <class T>
class TypeBuilder;

/// Component types by the names layouts use. Filled once at start from explicit tables (the
/// engine's widgets in `registerEngineWidgets`, the game's own in its table), then only read,
/// so loads on the scene-loading worker thread may share it.
///
///     registry.add<Text>()
///         .setter("size", &Text::setFontSize)
///         .setter("text", &Text::setText);
///     registry.add<ChatController>()
///         .inherit("App")
///         .field("list", &ChatController::list)          // "#List" or "a/b/c"
///         .operation("OpenChat", &ChatController::OpenChat);
class ComponentRegistry {
  public:
    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    /// Registers T under T::kTypeName, made with `new T()`.
    template <class T>
    TypeBuilder<T> add();
    /// Registers a base type that layouts cannot place but other types inherit from.
    template <class T>
    TypeBuilder<T> addAbstract(std::string name);

    /// Registers a type by hand (a second registration of a name is a registration fault).
    ComponentType& addType(std::string name, ComponentType::Factory factory);

    const ComponentType* find(std::string_view name) const;
    /// A property of the type or of one of its bases (the type's own entry wins).
    const ComponentType::Property* property(const ComponentType& type, std::string_view name) const;
    /// An operation of the type or of one of its bases.
    const OperationBinder* operation(const ComponentType& type, std::string_view name) const;
    /// Every attribute name the type takes, its bases' included, sorted.
    std::vector<std::string> propertyNames(const ComponentType& type) const;
    std::vector<std::string> operationNames(const ComponentType& type) const;

    /// Mistakes in the tables themselves: names registered twice, bases never registered,
    /// inheritance in a circle. The loader reports them with every load; a test keeps them empty.
    std::vector<std::string> problems() const;

  private:
    template <class F>
    bool walk(const ComponentType& type, F&& visit, int depth = 0) const;

    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> types_;
    std::vector<std::string> duplicates_;
};

template <class F>
bool ComponentRegistry::walk(const ComponentType& type, F&& visit, int depth) const {
    // Deep chains only come from a circle of bases; problems() reports those.
    if (depth > 16) return false;
    if (visit(type)) return true;
    for (const std::string& base : type.bases())
        if (const ComponentType* b = find(base))
            if (walk(*b, visit, depth + 1)) return true;
    return false;
}

}  // namespace eng

#include "engine/layout/TypeBuilder.h"

namespace eng {

template <class T>
TypeBuilder<T> ComponentRegistry::add() {
    return TypeBuilder<T>(addType(T::kTypeName, [] { return std::make_unique<T>(); }));
}

template <class T>
TypeBuilder<T> ComponentRegistry::addAbstract(std::string name) {
    return TypeBuilder<T>(addType(std::move(name), nullptr));
}

}  // namespace eng
