/*
 * Guards the recipes app with a user name and a password, both held per language and both needed
 * before the lock is lifted. A failed login only shows an alert, and the player can try again.
 */
#include "apps/framework/BloqueoRecetas.h"

#include "Respuestas.h"
#include "apps/framework/ConversionTexto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MensajesError.h"
#include "shell/MobileController.h"

namespace zv {

BloqueoRecetas::BloqueoRecetas() {
    bloqueoPrefKey = KeyTextos::RECETAS_DESBLOQUEO;
    bloqueoKey = LocalizedText{Respuestas::RECETAS.es, Respuestas::RECETAS.en};
    userKey = LocalizedText{Respuestas::RECETAS_USUARIO.es, Respuestas::RECETAS_USUARIO.en};
}

void BloqueoRecetas::PonerTextos() {
    Escribir(input_password_usuario, Language::USUARIO);
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
    Escribir(recordar_password, Language::RECORDAR_CONTRASEÑA);
}

void BloqueoRecetas::OnClickLogin() {
    const bool usuario = Iguales(Texto(input_user), userKey[lang]);
    // Lowering the stored password too lets it hold capitals without becoming impossible to match.
    const bool password = Iguales(ConversionTexto::Minusculas(Texto(input_password)),
                                  ConversionTexto::Minusculas(bloqueoKey[lang]));
    if (!usuario || !password) {
        // Without a controller the alert is skipped, but the login is still refused.
        if (auto* mc = MobileController::controller)
            mc->AlertView(Language::ERROR[lang], MensajesError::AVISO_USUS_PASS_FAIL[lang]);
        return;
    }
    DeshabilitarPistaButton();
    DesactivarBloqueo();
}

void BloqueoRecetas::RecordarContraseña() {
    if (auto* mc = MobileController::controller)
        mc->AlertView(Language::AVISO[lang], Language::NO_DISPONIBLE[lang]);
}

void BloqueoRecetas::remapReferences(const eng::CloneMap& map) {
    // The base remaps its own references first. Without the two remaps below, a cloned lock would
    // keep reading the input fields of the original.
    Bloqueo::remapReferences(map);
    // The two fields the layout sets through their setters (the layout's plain fields are
    // remapped for every type).
    input_user = map.remap(input_user);
    input_password = map.remap(input_password);
}

}  // namespace zv
