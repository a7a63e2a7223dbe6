#pragma once

#include <string_view>

#include "shell/LocalizedText.h"

namespace zv {

/// One named entry of a text table, for the listings that checks and tools walk through.
struct EntradaTexto {
    std::string_view nombre;
    const LocalizedText* texto;
};

}  // namespace zv
