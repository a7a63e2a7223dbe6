#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace eng {

class Object;
class UiSystem;

/// The active tree as XML, one element per active object: `name`, the screen `rect` in pixels
/// ("x y w h", y down, from the top left), and where the object has them its `text` (markup
/// removed), `sprite` (picture name) with its `alt` text when it has one, `color` ("#RRGGBBAA" of
/// its first graphic) and `interactable` (buttons).
class TreeDump {
  public:
    static void write(const Object& object, const UiSystem& ui, std::ostream& out, int depth = 0);
    /// Escapes a text for an XML attribute (line breaks as &#10;).
    static std::string escape(std::string_view text);
};

}  // namespace eng
