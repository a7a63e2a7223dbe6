#pragma once

#include <vector>

#include "engine/core/Behaviour.h"

namespace eng {
class Object;
}

namespace zv {

/// A list of screen objects kept together: the segments of one equalizer column, the lowest
/// first.
class ListaObjects : public eng::ComponentOf<ListaObjects> {
  public:
    static constexpr const char* kTypeName = "ListaObjects";

    std::vector<eng::Object*> list;
};

}  // namespace zv
