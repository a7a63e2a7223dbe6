#pragma once

#include "shell/LocalizedText.h"

namespace zv {

/// The caption of the bubble a text field offers when it is held down with something copied.
struct PegarTextos {
    static inline constexpr LocalizedText PEGAR{"Pegar", "Paste"};

    PegarTextos() = delete;
};

}  // namespace zv
