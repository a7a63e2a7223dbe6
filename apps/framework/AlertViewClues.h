#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "shell/PanelPistas.h"

namespace eng {
class Text;
}

namespace zv {

/// The clue panel: a title, up to three buttons (first clue, second clue, solution) and a close
/// button. It knows no clue text: whoever opens it hands it one action per button, and a button
/// without an action is hidden, so the panel offers one, two or three choices.
///
/// Each button is the object that directly holds its caption, so showing or hiding a button is
/// showing or hiding the parent of `pista1`, `pista2` or `pistaSolucion`.
class AlertViewClues : public eng::BehaviourOf<AlertViewClues>, public PanelPistas {
  public:
    static constexpr const char* kTypeName = "AlertViewClues";

    std::function<void()> actionClue1;
    std::function<void()> actionClue2;
    std::function<void()> actionSolucion;
    /// Refreshed from the shell every time the panel is shown.
    int lang = 0;
    eng::Text* titulo = nullptr;
    eng::Text* pista1 = nullptr;
    eng::Text* pista2 = nullptr;
    eng::Text* pistaSolucion = nullptr;
    eng::Text* cerrar = nullptr;

    /// Each time the panel is shown: the language, then the captions.
    void OnEnable() override;
    void Translate();

    /// Configures the buttons; call it before showing the panel. `_ac1` is always given; a
    /// missing `_ac2` or `_acs` hides its button (the old action stays stored, unreachable).
    void AVC_Setter(std::function<void()> _ac1, std::function<void()> _ac2 = nullptr,
                    std::function<void()> _acs = nullptr) override;
    void Abrir() override;
    /// Shows the three buttons again; runs no action and keeps the stored ones.
    void ActivarTodasLasPistas();

    void AVC_Action1();
    void AVC_Action2();
    void AVC_Solucion();
    /// The close button: hides the panel, nothing else.
    void Cerrar() override;
};

}  // namespace zv
