#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RectTransform.h"

namespace eng {

class Scene;
class Behaviour;

/// A node of a scene: name, own active flag, ordered children (sibling index = position; later
/// siblings draw and hit on top), a rect transform and components.
///
/// Lifecycle: behaviours get Awake and OnEnable the first time their object is active in
/// hierarchy inside a live scene, OnEnable again each time it becomes active, OnDisable each time
/// it stops being active. Activation runs these synchronously inside setActive.
class Object {
  public:
    explicit Object(std::string name = "Object");
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    /// Active itself and every ancestor active, inside a scene.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    // --- Hierarchy -------------------------------------------------------------------------
    Object* parent() const { return parent_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t index) const {
        return index < children_.size() ? children_[index].get() : nullptr;
    }
    /// First direct child of that name.
    Object* findChild(std::string_view name) const;
    /// A path of names below this object: "a/b/c".
    Object* findPath(std::string_view path) const;
    /// First object of that name in depth-first order below this one (optionally active only).
    Object* findDescendant(std::string_view name, bool activeOnly = false) const;

    /// Creates a child at the end of the children.
    Object& createChild(std::string name);
    /// Adds an object (or a copied template) as a child at `index` (-1 = last).
    Object& addChild(std::unique_ptr<Object> child, int index = -1);
    /// Moves this object under another parent (at `index`, -1 = last).
    void setParent(Object& newParent, int index = -1);

    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling();

    // --- Components ------------------------------------------------------------------------
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attachComponent(std::move(owned));
        return ref;
    }
    /// Attaches an already built component (layouts build them by type name).
    Component& attachComponent(std::unique_ptr<Component> component);

    template <class T>
    T* getComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// First component of type T on this object or below, depth-first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = getComponent<T>()) return t;
        for (auto& c : children_)
            if (auto* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& c : children_)
            c->getComponentsInChildren<T>(out, includeInactive);
    }
    /// A component by the type name layouts and selectors use.
    Component* findComponent(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // --- Copies and destruction --------------------------------------------------------------
    /// A deep copy of this subtree (a template copied at run time), not yet in any scene.
    std::unique_ptr<Object> clone() const;
    /// Removes the object (and its children) at the end of the frame.
    void destroy();
    bool isDestroyed() const { return destroyed_; }
    /// The object survives a change of scene (moved into the next scene's root).
    void setDontDestroyOnLoad(bool keep = true) { dontDestroyOnLoad_ = keep; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    RectTransform& rect() { return rect_; }
    const RectTransform& rect() const { return rect_; }

    // --- Layout invalidation -----------------------------------------------------------------
    /// Something the layout pass reads of this object changed (its placement, its activity, its
    /// children, a widget's natural size): this object is laid out again, and so is the path to
    /// the root, whose layout groups and fitters depend on it. Everything else keeps its place.
    void markLayoutDirty();
    /// True while this object or something below it awaits the layout pass.
    bool layoutPending() const { return layoutSelfDirty_ || layoutBelowDirty_; }
    /// For the layout pass: what this object was last laid out from, and whether it changed.
    struct LayoutInputs {
        Rect parentLocal;
        Vec2 parentPivotLocal{0, 0};
        Vec2 parentPivotWorld{0, 0};
        Vec2 scale{1, 1};
        float rotation = 0;
        bool operator==(const LayoutInputs&) const = default;
    };
    bool layoutUpToDate(const LayoutInputs& in) const {
        return layoutValid_ && !layoutPending() && in == layoutInputs_;
    }
    void layoutDone(const LayoutInputs& in) {
        layoutInputs_ = in;
        layoutValid_ = true;
        layoutSelfDirty_ = layoutBelowDirty_ = false;
    }

    /// The scene the object belongs to, or null while it is detached.
    Scene* scene() const;
    ObjectRef ref() { return ObjectRef(this); }
    const std::shared_ptr<void>& lifetimeToken() const { return alive_; }

  private:
    friend class Scene;
    void refreshActiveInHierarchy();
    void collectActivationChanges(bool parentActive, std::vector<Object*>& changed);
    void cloneInto(Object& copy, CloneMap& map) const;
    std::unique_ptr<Object> detachFromParent();

    std::string name_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyed_ = false;
    bool dontDestroyOnLoad_ = false;
    Object* parent_ = nullptr;
    Scene* rootScene_ = nullptr;  // set on a scene's root object only
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
    std::shared_ptr<void> alive_;
    bool layoutSelfDirty_ = true;
    bool layoutBelowDirty_ = true;
    bool layoutValid_ = false;
    LayoutInputs layoutInputs_;
};

}  // namespace eng
