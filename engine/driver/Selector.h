#pragma once

#include <string>
#include <string_view>

namespace eng {

class Object;
class Scene;

/// Finds the object a driver command names:
/// - `a/b/c`: a path of names from the scene root;
/// - `#name`: the first active object of that name, depth-first;
/// - `=Text`: the topmost active object whose visible text (markup removed) equals Text, where
///   `\n` stands for a line break;
/// - `%Type`: the first active object carrying a component of that type name, and `%Type[N]`
///   the N-th (0-based, depth-first).
class Selector {
  public:
    /// The object, or null with `error` saying why. With `inactiveToo`, `#name` and `%Type` fall
    /// back to hidden objects when no active one matches (so `visible` can answer false).
    static Object* find(Scene& scene, std::string_view selector, std::string& error,
                        bool inactiveToo = false);

  private:
    static Object* byName(Object& root, std::string_view name, bool activeOnly);
    static Object* byText(Scene& scene, std::string_view text);
    static Object* byType(Object& root, std::string_view type, int index, bool activeOnly);
};

}  // namespace eng
