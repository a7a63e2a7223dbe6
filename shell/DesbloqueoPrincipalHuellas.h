#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace zv {

/// One fingerprint pad of the phone's lock screen: held while a finger presses it, and spinning
/// about its own centre while held. A pad that cannot turn never counts as held.
class DesbloqueoPrincipalHuellas : public eng::BehaviourOf<DesbloqueoPrincipalHuellas>,
                                   public eng::PointerDownHandler,
                                   public eng::PointerUpHandler {
  public:
    static constexpr const char* kTypeName = "DesbloqueoPrincipalHuellas";
    /// Degrees turned in every frame the pad is held: 300 degrees a second at 30 frames.
    static constexpr float GRADOS_POR_FOTOGRAMA = 10.0f;

    /// A finger presses the pad now.
    bool activado = false;
    /// The pad takes presses (set in the layout).
    bool puedeGirar = true;

    void onPointerDown(const eng::PointerEvent& e) override;
    void onPointerUp(const eng::PointerEvent& e) override;
    void Update() override;
};

}  // namespace zv
