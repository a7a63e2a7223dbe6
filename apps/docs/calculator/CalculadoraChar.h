#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zv {

/// What a calculator key types, or the operation it stands for ("C", "=", "+" ...). It is the
/// key's own setting and counts whatever the key's label shows: the owner's calculator is
/// rigged, and its instructions in the documents app tell which key types what.
class CalculadoraChar : public eng::ComponentOf<CalculadoraChar> {
  public:
    static constexpr const char* kTypeName = "CalculadoraChar";

    std::string caracter;
};

}  // namespace zv
