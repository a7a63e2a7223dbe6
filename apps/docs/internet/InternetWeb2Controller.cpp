/*
 * Writes the login page's captions and address in the player's language at the first showing; no
 * input is read or checked here.
 */
#include "apps/docs/internet/InternetWeb2Controller.h"

#include "apps/docs/internet/InternetTextos.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"

namespace zv {

void InternetWeb2Controller::Start() {
    Escribir(universidad_tmp, InternetTextos::WEB_2_UNIVERSIDAD_INFORMATICA);
    Escribir(usuario_tmpi, Language::USUARIO);
    Escribir(pass_tmpi, Language::CONTRASEÑA);
    Escribir(url_tmp, InternetTextos::WEB_2_URL);
}

}  // namespace zv
