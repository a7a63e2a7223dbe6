#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Object;

/// Finds the objects a layout names, once the whole tree is built:
/// - `#Name`: the first object of that name, depth-first, in the file where the reference is
///   written, else anywhere in the loaded tree (so a panel's controller finds its own "Title");
/// - `#Name/a/b`: a path of names below that object;
/// - `a/b/c`: a path of names from the root object of the file where the reference is written;
/// - `.`: that root object itself;
/// - in lists, `ref/*` stands for every direct child of `ref`, in order.
class ReferenceResolver {
  public:
    /// `scopeName` is the file root's name as written in its file: an <include> may rename the
    /// root, and the file's own `#Name` references to it still mean it.
    ReferenceResolver(Object& scope, std::string_view scopeName, Object& top)
        : scope_(scope), scopeName_(scopeName), top_(top) {}

    /// The object, or null with `error` saying why.
    Object* find(std::string_view ref, std::string& error) const;
    /// Every object of a list of references separated by spaces or commas; false with `error`
    /// at the first that cannot be found.
    bool findAll(std::string_view refs, std::vector<Object*>& out, std::string& error) const;

  private:
    Object* byName(std::string_view name) const;

    Object& scope_;
    std::string_view scopeName_;
    Object& top_;
};

}  // namespace eng
