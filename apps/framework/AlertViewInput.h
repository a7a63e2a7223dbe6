#pragma once

#include <functional>
#include <string>

#include "engine/core/Behaviour.h"

namespace eng {
class InputField;
class Text;
}  // namespace eng

namespace zv {

/// The password dialog for a locked item inside an app (a locked document, a locked box). It
/// keeps nothing between uses: every configuration starts from an empty dialog, so a second
/// opening never shows the previous title, text or typed answer.
class AlertViewInput : public eng::BehaviourOf<AlertViewInput> {
  public:
    static constexpr const char* kTypeName = "AlertViewInput";

    eng::InputField* input_password = nullptr;
    eng::Text* titulo = nullptr;
    eng::Text* descripcion = nullptr;
    /// The expected answer, compared in lower case on both sides.
    std::string password;
    /// Run when the right answer is checked.
    std::function<void()> action;
    /// Run by the dialog's clue button: the caller opens its own clue panel.
    std::function<void()> action_openCluePanel;
    int lang = 0;
    eng::Text* aceptarBtnTexto = nullptr;
    eng::Text* cerrarBtnTexto = nullptr;
    eng::Text* contraseña_placeholder_txt = nullptr;

    /// First showing: the language and the button captions.
    void Start() override;

    /// Empties the dialog, then writes the new title, text, answer and actions.
    void AVI_Setter(const std::string& _titulo, const std::string& _descripcion,
                    const std::string& _pwd, std::function<void()> _funcion,
                    std::function<void()> _action_openCluePanel = nullptr);
    void AVI_Reset();
    /// The check button. A dialog with no answer set refuses every text.
    void AVI_Login();
    /// The clue button.
    void AVI_Clue();
    /// The close button.
    void Cerrar();
};

}  // namespace zv
