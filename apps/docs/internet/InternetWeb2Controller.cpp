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

void InternetWeb2Controller::remapReferences(const eng::CloneMap& map) {
    WebBase::remapReferences(map);
    universidad_tmp = map.remap(universidad_tmp);
    usuario_tmpi = map.remap(usuario_tmpi);
    pass_tmpi = map.remap(pass_tmpi);
}

}  // namespace zv
