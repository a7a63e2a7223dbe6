#pragma once

#include <memory>

namespace eng {

class Object;

/// A weak reference to an object: empty once the object is gone. Tweens and other deferred work
/// hold these so that a destroyed target ends them quietly.
class ObjectRef {
  public:
    ObjectRef() = default;
    explicit ObjectRef(Object* object);

    Object* get() const { return alive_.expired() ? nullptr : object_; }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectRef& other) const { return get() == other.get(); }

  private:
    Object* object_ = nullptr;
    std::weak_ptr<void> alive_;
};

}  // namespace eng
