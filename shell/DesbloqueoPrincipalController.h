#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "shell/LocalizedText.h"

namespace eng {
class Text;
}

namespace zv {

class DesbloqueoPrincipalHuellas;

/// The found phone's own lock screen: two fingerprint pads and the day it all happens. It opens
/// in the first frame in which every pad is held, so two fingers are needed at once (on a
/// computer, a pinned second finger). Nothing is stored: every start begins locked. Its clue
/// button offers two clues: a hint, then the gesture.
class DesbloqueoPrincipalController : public eng::BehaviourOf<DesbloqueoPrincipalController> {
  public:
    static constexpr const char* kTypeName = "DesbloqueoPrincipalController";
    static inline constexpr LocalizedText VIERNES{"VIERNES", "FRIDAY"};

    std::vector<DesbloqueoPrincipalHuellas*> huellas;
    /// Every pad was found held in this frame.
    bool todosactivados = false;
    /// The line of text of the lock screen.
    eng::Text* acertijo = nullptr;

    /// Creation: the day, in the player's language.
    void Awake() override;
    /// The unlock test, once per frame.
    void Update() override;

    /// The clue button.
    void OnClickPanelPistas();
    /// Fills the shared clue panel with the two clues (no solution button) and shows it.
    virtual void OpenPanelPistas();
    /// The second clue, in language `_lang`.
    void AlertPistaEntradilla(int _lang);

  private:
    void PrimeraPista();
};

}  // namespace zv
