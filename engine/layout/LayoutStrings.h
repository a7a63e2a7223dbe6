#pragma once

#include <string_view>

namespace eng {

/// Texts read from layouts that must outlive the load: types that keep views rather than copies
/// (the game's two-language texts are views into compiled tables) get views into this store.
/// A text is kept once however often it is read, until the process ends. Thread-safe.
class LayoutStrings {
  public:
    static std::string_view keep(std::string_view text);
};

}  // namespace eng
