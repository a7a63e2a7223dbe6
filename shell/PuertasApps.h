#pragma once

#include <array>

#include "shell/LocalizedText.h"

namespace zv {

/// One step of the progress chain that the home screen guards: the app opens only while `llave`
/// is saved; before that its icon answers with the alert `titulo` / `mensaje` and stays shut.
struct PuertaApp {
    /// The shell's operation that opens the app (the home icon is bound to it).
    const char* operacion;
    /// The saved key that opens the gate; defined once, in the table that names it.
    const char* llave;
    const LocalizedText& titulo;
    const LocalizedText& mensaje;
};

/// The four gated apps, in the order of `PuertasApps::Puerta`.
struct PuertasApps {
    enum Puerta { CAMARA, MAPAS, TELEFONO, AJUSTES, TOTAL };

    static const std::array<PuertaApp, TOTAL>& Tabla();
    static const PuertaApp& De(Puerta _puerta) { return Tabla()[_puerta]; }

    PuertasApps() = delete;
};

}  // namespace zv
