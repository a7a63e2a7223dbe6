/*
 * Asks for a password and runs a stored action once the typed text matches. AVI_Setter prepares
 * each use by clearing the previous one, AVI_Login checks the answer, and AVI_Clue runs the
 * separate clue action without closing the dialog. The button captions are written apart from
 * this, in Start.
 */
#include "apps/framework/AlertViewInput.h"

#include "apps/framework/ConversionTexto.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"
#include "shell/MensajesError.h"
#include "shell/MobileController.h"

namespace zv {

namespace {

void Escribir(eng::Text* _texto, const std::string& _valor) {
    if (_texto) _texto->setText(_valor);
}

}  // namespace

void AlertViewInput::Start() {
    if (auto* mc = MobileController::controller) lang = mc->language;
    Escribir(aceptarBtnTexto, Language::VERIFICAR[lang]);
    Escribir(cerrarBtnTexto, Language::CERRAR[lang]);
    Escribir(contraseña_placeholder_txt, Language::CONTRASEÑA[lang]);
}

void AlertViewInput::AVI_Setter(const std::string& _titulo, const std::string& _descripcion,
                                const std::string& _pwd, std::function<void()> _funcion,
                                std::function<void()> _action_openCluePanel) {
    AVI_Reset();
    Escribir(titulo, _titulo);
    Escribir(descripcion, _descripcion);
    password = _pwd;
    action = std::move(_funcion);
    action_openCluePanel = std::move(_action_openCluePanel);
}

// Leaves the button captions alone, since no setup writes them again.
void AlertViewInput::AVI_Reset() {
    Escribir(titulo, "");
    Escribir(descripcion, "");
    password.clear();
    if (input_password) input_password->setText("");
    action = nullptr;
    action_openCluePanel = nullptr;
}

void AlertViewInput::AVI_Login() {
    const std::string escrito =
        ConversionTexto::Minusculas(input_password ? input_password->text() : std::string());
    // The empty test comes first because an untouched field would otherwise equal an unset
    // password. With "Luna" expected, "LUNA" passes, as both sides become "luna".
    if (password.empty() || escrito != ConversionTexto::Minusculas(password)) {
        if (auto* mc = MobileController::controller)
            mc->AlertView(Language::ERROR[lang], MensajesError::PASS_INCOR_TRY_AGAAIN[lang]);
        // After a wrong answer the dialog stays open with the typed text and both actions intact,
        // so the player can try again.
        return;
    }
    // A copy: the action may set the dialog up again for another item.
    if (auto accion = action) accion();
    object().setActive(false);
}

void AlertViewInput::AVI_Clue() {
    if (auto accion = action_openCluePanel) accion();
}

void AlertViewInput::Cerrar() {
    object().setActive(false);
}

}  // namespace zv
