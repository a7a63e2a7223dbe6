#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/layout/LayoutError.h"
#include "engine/layout/LayoutFault.h"
#include "engine/layout/SourcePlace.h"
#include "engine/platform/TextJoin.h"

namespace eng {

class ComponentRegistry;
class Picture;

/// A button binding once its target is found: the call it makes, and what is needed to make it
/// again for another target (a copied template's own controller).
struct BoundCall {
    Component* target = nullptr;
    std::function<std::function<void()>(Component&)> bind;
    std::string text;  // as written, for messages
};

/// The name of a component type for messages: its layout name when it has one.
template <class T>
constexpr const char* componentLabel() {
    if constexpr (requires { T::kTypeName; })
        return T::kTypeName;
    else
        return "component";
}

/// What a property setter may use while a layout is read: where it is (for fault messages), the
/// object being built, and references and bindings that are resolved once the whole tree,
/// includes and all, exists. Setters report faults here and never throw; loading goes on.
class LoadContext {
  public:
    LoadContext(const ComponentRegistry& registry, LayoutErrors& errors);

    const ComponentRegistry& registry() const { return registry_; }
    /// Where the reader is (its line is worked out when asked).
    const SourcePlace& place() const { return place_; }
    /// The object whose components are being read.
    Object* object() const { return object_; }

    /// A fault at the current location.
    void error(std::string message);
    /// "'size' is not a number: \"big\"" — the common fault of a value that does not parse.
    void badValue(std::string_view property, std::string_view text, std::string_view expected);

    /// Finds the object `ref` names (see ReferenceResolver) after the tree is built and hands it
    /// to `assign`; an unresolved reference is a fault and `assign` is not called.
    void resolveObject(std::string ref, std::function<void(Object&)> assign);
    /// The same for a list of references ("#A #B path/*").
    void resolveObjects(std::string refs, std::function<void(std::vector<Object*>)> assign);
    /// A component of type T on the object `ref` names; a missing component is a fault.
    template <class T>
    void resolveComponent(std::string ref, std::function<void(T&)> assign);
    template <class T>
    void resolveComponents(std::string refs, std::function<void(std::vector<T*>)> assign);
    /// Button bindings: "Target.Operation(argument); Other.Operation". Target names an object
    /// (`#Name` or a path); the call goes to its first component whose type has the operation.
    void bindCalls(std::string calls, std::function<void(BoundCall)> install);

    /// The picture of that asset name, decoded now (surfaces only: no texture is made, so this is
    /// safe on the loading thread); a missing picture is a fault.
    std::shared_ptr<Picture> picture(std::string_view name);

    /// The text of another content file (a data file a field names), read the way layouts are;
    /// a file that cannot be read, or whose name leaves the content folder, is a fault.
    std::optional<std::string> readFile(std::string_view name);
    /// Faults found elsewhere (in a data file), kept with their own file and line.
    void addErrors(const LayoutErrors& errors) { errors_.append(errors); }

    /// Runs work after the whole tree exists, at the current location and file scope.
    void defer(std::function<void()> work);

    // --- Used by the loader -------------------------------------------------------------------
    using FileSource = std::function<std::optional<std::string>(const std::string& name)>;
    void setFileSource(const FileSource* source) { source_ = source; }
    /// Where the reader is: a place of a file of this load (files stay until the load ends).
    void setPlace(const SourcePlace& where) { place_ = where; }
    void setObject(Object* o) { object_ = o; }
    /// The root object of the file being read: paths and `#Name` start from it.
    void setScope(Object* scope) {
        scope_ = scope;
        scopeName_ = scope ? scope->name() : std::string();
    }
    Object* scope() const { return scope_; }
    /// Resolves every reference and binding against the finished tree, in the order written.
    void resolveAll(Object& top);

    /// A part of the tree that loads on its own (an isolated include): faults found while it is
    /// read, and in its references later, are its own and spare the rest of the tree. Parts are
    /// numbered from 1; 0 is the tree itself.
    int beginPart();
    void endPart(int outer) { part_ = outer; }
    int part() const { return part_; }
    /// The faults of part `id` (filled by the loader and by resolveAll).
    LayoutErrors& partErrors(int id) { return partErrors_[static_cast<size_t>(id - 1)]; }
    int partCount() const { return static_cast<int>(partErrors_.size()); }

  private:
    struct Deferred {
        SourcePlace where;
        Object* scope = nullptr;
        std::string scopeName;
        Object* object = nullptr;
        std::function<void()> work;
        int part = 0;
    };
    // During resolveAll: the object `ref` names from the current scope, or null after a fault.
    Object* find(std::string_view ref);
    bool findAll(std::string_view refs, std::vector<Object*>& out);
    void bindOne(std::string_view call, const std::function<void(BoundCall)>& install);

    const ComponentRegistry& registry_;
    LayoutErrors& errors_;
    SourcePlace place_;
    Object* object_ = nullptr;
    Object* scope_ = nullptr;
    std::string scopeName_;
    Object* top_ = nullptr;
    std::vector<Deferred> deferred_;
    int part_ = 0;
    std::vector<LayoutErrors> partErrors_;
    const FileSource* source_ = nullptr;
};

template <class T>
void LoadContext::resolveComponent(std::string ref, std::function<void(T&)> assign) {
    defer([this, ref = std::move(ref), assign = std::move(assign)] {
        Object* o = find(ref);
        if (!o) return;
        T* c = o->getComponent<T>();
        // A part that could not be built has none of its components: left unset, its own
        // faults say why.
        if (!c && o->getComponent<LayoutFault>()) return;
        if (!c) return error(joinText({"'", ref, "' has no ", componentLabel<T>()}));
        assign(*c);
    });
}

template <class T>
void LoadContext::resolveComponents(std::string refs, std::function<void(std::vector<T*>)> assign) {
    defer([this, refs = std::move(refs), assign = std::move(assign)] {
        std::vector<Object*> objects;
        if (!findAll(refs, objects)) return;
        std::vector<T*> found;
        for (Object* o : objects) {
            T* c = o->getComponent<T>();
            if (!c && o->getComponent<LayoutFault>()) continue;
            if (!c) return error(joinText({"'", o->name(), "' has no ", componentLabel<T>()}));
            found.push_back(c);
        }
        assign(std::move(found));
    });
}

}  // namespace eng
