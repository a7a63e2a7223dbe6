/*
 * Implements a tree in which parents own their children and objects own their components. Changes
 * to the tree or to activity mark drawing and layout dirty; where effective activity may differ it
 * is recomputed, and a live scene is handed the changed objects. Only a tree's root supplies the
 * scene pointer, so lookups climb to it. Copying builds a detached tree first and remaps its
 * references afterwards, while destruction is queued with the scene if there is one.
 */
#include "engine/core/Object.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/DeclaredReferences.h"
#include "engine/core/FrameDirty.h"
#include "engine/core/Scene.h"

namespace eng {

// Holds the lifetime token weakly, so the reference does not keep the object alive and expires as
// soon as the object's destructor resets the token.
ObjectRef::ObjectRef(Object* object)
    : object_(object),
      alive_(object ? std::weak_ptr<void>(object->lifetimeToken()) : std::weak_ptr<void>()) {}

Object::Object(std::string name) : name_(std::move(name)), alive_(std::make_shared<char>(0)) {
    rect_.setOwner(this);
}

void Component::markLayoutChanged() {
    FrameDirty::mark();
    if (object_) object_->markLayoutDirty();
}

void Object::markLayoutDirty() {
    // Stopping the climb early relies on a rule: an object with layoutBelowDirty_ set has
    // ancestors that are marked too. Whoever links a subtree under a new parent must therefore
    // mark again from the linked object.
    layoutSelfDirty_ = true;
    // Up to the first ancestor that already knows.
    for (Object* o = parent_; o && !o->layoutBelowDirty_; o = o->parent_)
        o->layoutBelowDirty_ = true;
}

Object::~Object() {
    // Children first, then components: a behaviour's destructor may still look at its object.
    alive_.reset();
    children_.clear();
    components_.clear();
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    FrameDirty::mark();
    markLayoutDirty();
    refreshActiveInHierarchy();
}

// Lists objects whose effective activity flips, parents before children. A branch whose state
// stays the same is skipped whole: deactivating A, with child B active and child C switched off
// itself, lists A and B but not C or anything below it.
void Object::collectActivationChanges(bool parentActive, std::vector<Object*>& changed) {
    const bool now = parentActive && activeSelf_;
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (auto& c : children_)
        c->collectActivationChanges(now, changed);
}

void Object::refreshActiveInHierarchy() {
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : rootScene_ != nullptr;
    std::vector<Object*> changed;
    collectActivationChanges(parentActive, changed);
    if (changed.empty()) return;
    FrameDirty::mark();
    Scene* s = scene();
    // The flags are already updated here; outside a live scene only the hooks are left out.
    if (!s || !s->isLive()) return;
    // The listed objects all flipped in the same direction as this one, so its flag decides for
    // the whole list.
    if (activeInHierarchy_)
        s->runActivation(changed);
    else
        s->runDeactivation(changed);
}

Object* Object::findChild(std::string_view name) const {
    for (auto& c : children_)
        if (c->name_ == name) return c.get();
    return nullptr;
}

// Empty parts are skipped, so "/a//b/" finds the same object as "a/b", and an empty path returns
// this object. A missing part ends the search with null.
Object* Object::findPath(std::string_view path) const {
    const Object* at = this;
    while (!path.empty() && at) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) at = at->findChild(part);
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Object*>(at);
}

// Depth first: a child's whole subtree is searched before its next sibling, and this object itself
// is never a match. With activeOnly, an inactive child hides everything below it.
Object* Object::findDescendant(std::string_view name, bool activeOnly) const {
    for (auto& c : children_) {
        if (activeOnly && !c->activeInHierarchy_) continue;
        if (c->name_ == name) return c.get();
        if (auto* found = c->findDescendant(name, activeOnly)) return found;
    }
    return nullptr;
}

Object& Object::createChild(std::string name) {
    return addChild(std::make_unique<Object>(std::move(name)));
}

Object& Object::addChild(std::unique_ptr<Object> child, int index) {
    Object& ref = *child;
    child->parent_ = this;
    if (index < 0 || index > static_cast<int>(children_.size()))
        children_.push_back(std::move(child));
    else
        children_.insert(children_.begin() + index, std::move(child));
    FrameDirty::mark();
    markLayoutDirty();
    ref.markLayoutDirty();
    // Comes last because it may run hooks, which then find the object already linked in its place.
    ref.refreshActiveInHierarchy();
    return ref;
}

// Hands ownership to the caller, or returns null for a root. activeInHierarchy_ keeps its old
// value, which lets setParent move an object between two active parents without running any hooks.
std::unique_ptr<Object> Object::detachFromParent() {
    if (!parent_) return nullptr;
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Object>& c) { return c.get() == this; });
    std::unique_ptr<Object> self = std::move(*it);
    siblings.erase(it);
    parent_->markLayoutDirty();
    parent_ = nullptr;
    FrameDirty::mark();
    return self;
}

void Object::setParent(Object& newParent, int index) {
    if (&newParent == parent_) {
        if (index >= 0) setSiblingIndex(index);
        return;
    }
    auto self = detachFromParent();
    if (!self) return;
    // Moving between parents keeps the behaviours' state; only the activity is recomputed.
    self->parent_ = &newParent;
    auto& siblings = newParent.children_;
    if (index < 0 || index > static_cast<int>(siblings.size()))
        siblings.push_back(std::move(self));
    else
        siblings.insert(siblings.begin() + index, std::move(self));
    newParent.markLayoutDirty();
    markLayoutDirty();
    refreshActiveInHierarchy();
}

int Object::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Object::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int from = siblingIndex();
    // The index is the final position, counted after removal. Moving A to 2 in A, B, C leaves B,
    // C, then inserts at 2 for B, C, A; an index of 9 is clamped to the same result.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + index, std::move(self));
    FrameDirty::mark();
    parent_->markLayoutDirty();
}

void Object::setAsLastSibling() {
    if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

Component& Object::attachComponent(std::unique_ptr<Component> component) {
    component->object_ = this;
    Component& ref = *component;
    components_.push_back(std::move(component));
    FrameDirty::mark();
    markLayoutDirty();
    if (auto* b = dynamic_cast<Behaviour*>(&ref)) {
        Scene* s = scene();
        // In a live scene an active object's new behaviour is enabled at once, with object_
        // already set for its hooks; otherwise it is only stored.
        if (s && s->isLive() && activeInHierarchy_) s->enableBehaviour(*b);
    }
    return ref;
}

Component* Object::findComponent(std::string_view typeName) const {
    for (auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

Scene* Object::scene() const {
    const Object* at = this;
    while (at->parent_)
        at = at->parent_;
    return at->rootScene_;
}

// Needs two passes, since a reference may point to a part copied later; remapping starts only when
// the map is complete. The copy has no parent and no scene.
std::unique_ptr<Object> Object::clone() const {
    CloneMap map;
    auto copy = std::make_unique<Object>(name_);
    cloneInto(*copy, map);
    // References into the copied subtree now point at the copies.
    std::vector<Object*> stack{copy.get()};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        for (auto& c : o->components_) {
            // First what the type declares for layouts, then what only the type knows of.
            DeclaredReferences::remap(*c, map);
            c->remapReferences(map);
        }
        for (auto& ch : o->children_)
            stack.push_back(ch.get());
    }
    return copy;
}

// Links children directly instead of through addChild, so copying neither recomputes activity nor
// runs hooks.
void Object::cloneInto(Object& copy, CloneMap& map) const {
    map.objects[this] = &copy;
    copy.activeSelf_ = activeSelf_;
    copy.rect_ = rect_;
    for (auto& c : components_) {
        auto cc = c->clone();
        cc->object_ = &copy;
        map.components[c.get()] = cc.get();
        copy.components_.push_back(std::move(cc));
    }
    for (auto& ch : children_) {
        auto childCopy = std::make_unique<Object>(ch->name_);
        childCopy->parent_ = &copy;
        ch->cloneInto(*childCopy, map);
        copy.children_.push_back(std::move(childCopy));
    }
}

void Object::destroy() {
    // Descendants are flagged along with their ancestor, so destroying one of them later in the
    // frame does nothing; it is freed with the ancestor.
    if (destroyed_) return;
    // The whole subtree stops updating at once; it is freed at the end of the frame.
    std::vector<Object*> stack{this};
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        o->destroyed_ = true;
        for (auto& c : o->children_)
            stack.push_back(c.get());
    }
    FrameDirty::mark();
    if (Scene* s = scene()) {
        s->queueDestroy(*this);
    } else if (parent_) {
        // The discarded return value owns this object, so it is deleted here and no member may be
        // touched afterwards.
        detachFromParent();  // a detached tree has no frame to wait for
    }
}

}  // namespace eng
