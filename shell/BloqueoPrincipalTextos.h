#pragma once

#include <span>

#include "shell/EntradaTexto.h"
#include "shell/LocalizedText.h"

namespace zv {

/// The two clues of the phone's own lock screen: a hint, then the gesture itself.
struct BloqueoPrincipalTextos {
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_1{
        "Pulsar 2 a la vez te hará acceder", "Pressing 2 at a time will make you access"};
    // One sentence: the gesture, with the computer's way of holding two fingers.
    static inline constexpr LocalizedText DESBLOQUEO_PISTA_SOLUCION{
        "Pon dos dedos a la vez, uno en cada huella que gira, y mantenlos (en el ordenador, fija "
        "un dedo con el clic derecho en una huella y mantén pulsada la otra con el izquierdo)",
        "Put two fingers at the same time on the two spinning fingerprints, one on each, and hold "
        "them (on a computer, pin a finger on one fingerprint with a right-click and hold the "
        "other with the left button)"};

    /// Every entry, in the order above.
    static std::span<const EntradaTexto> Entradas();

    BloqueoPrincipalTextos() = delete;
};

}  // namespace zv
