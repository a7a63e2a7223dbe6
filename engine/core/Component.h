#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace eng {

class Object;
class Component;

/// Maps the objects and components of a copied template to their copies, so that a copy's
/// references into its own subtree point at the copy's parts.
struct CloneMap {
    std::unordered_map<const Object*, Object*> objects;
    std::unordered_map<const Component*, Component*> components;

    template <class T>
    T* remap(T* original) const;
};

/// Something attached to an object: a widget, a behaviour, a controller. Owned by its object.
class Component {
  public:
    virtual ~Component() = default;
    Component() = default;
    Component(const Component&) = default;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }

    /// The type name layouts and selectors use ("Image", "MobileController").
    virtual std::string_view typeName() const = 0;

    /// A copy of this component for a copied template (fields copied; references remapped later).
    virtual std::unique_ptr<Component> clone() const = 0;

    /// Points references into the copied subtree at their copies. The references a type
    /// declares as layout fields are remapped already (DeclaredReferences); a type overrides
    /// this only for references that no layout field names.
    virtual void remapReferences(const CloneMap&) {}

  protected:
    /// The frame is drawn again and this component's object is laid out again: for setters of
    /// what the layout pass reads (a text, a picture's size, a layout group's spacing).
    void markLayoutChanged();

  private:
    friend class Object;
    Object* object_ = nullptr;
};

template <class T>
T* CloneMap::remap(T* original) const {
    if (!original) return nullptr;
    if constexpr (std::is_base_of_v<Object, T>) {
        auto it = objects.find(original);
        return it == objects.end() ? original : it->second;
    } else if constexpr (std::is_base_of_v<Component, T>) {
        auto it = components.find(original);
        return it == components.end() ? original : static_cast<T*>(it->second);
    } else {
        // An interface that a component implements: found by the component behind it.
        auto it = components.find(dynamic_cast<const Component*>(original));
        if (it == components.end()) return original;
        T* copy = dynamic_cast<T*>(it->second);
        return copy ? copy : original;
    }
}

/// Gives a component its type name and copy operation. `Name` is a string literal holder.
template <class Derived, class Base = Component>
class ComponentOf : public Base {
  public:
    using Base::Base;
    std::unique_ptr<Component> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    std::string_view typeName() const override { return Derived::kTypeName; }
};

}  // namespace eng
