#include "apps/docs/internet/InternetWeb3Controller.h"

#include "apps/docs/internet/InternetTextos.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

namespace {

// The picture of the player's language; a list of one serves both languages.
void Mostrar(eng::Image* _imagen, const std::vector<std::shared_ptr<eng::Picture>>& _lista,
             int _lang) {
    if (!_imagen || _lista.empty()) return;
    const auto indice = static_cast<std::size_t>(LocalizedText::Indice(_lang));
    _imagen->setSprite(_lista[indice < _lista.size() ? indice : 0]);
}

}  // namespace

void InternetWeb3Controller::Start() {
    Escribir(url_tmp, InternetTextos::WEB_3_URL);
    Escribir(titulo_tab_tmp_s, InternetTextos::WEB_3_LLEGADAS);
    Escribir(titulo_tab_tmp_l, InternetTextos::WEB_3_SALIDAS);
    Escribir(aeropuerto_tmp_s, InternetTextos::WEB_3_AIRPORT);
    Escribir(aeropuerto_tmp_l, InternetTextos::WEB_3_AIRPORT);
    Escribir(info_tmp_s, InternetTextos::WEB_3_AVISO_ULTIMA_VISITA);
    Escribir(info_tmp_l, InternetTextos::WEB_3_AVISO_ULTIMA_VISITA);
    Mostrar(imagenLLegada, imagenesLlegada, lang);
    Mostrar(imagenSalida, imagenesSalida, lang);
}

void InternetWeb3Controller::remapReferences(const eng::CloneMap& map) {
    WebBase::remapReferences(map);
    titulo_tab_tmp_l = map.remap(titulo_tab_tmp_l);
    aeropuerto_tmp_l = map.remap(aeropuerto_tmp_l);
    info_tmp_l = map.remap(info_tmp_l);
    titulo_tab_tmp_s = map.remap(titulo_tab_tmp_s);
    aeropuerto_tmp_s = map.remap(aeropuerto_tmp_s);
    info_tmp_s = map.remap(info_tmp_s);
    imagenLLegada = map.remap(imagenLLegada);
    imagenSalida = map.remap(imagenSalida);
}

}  // namespace zv
