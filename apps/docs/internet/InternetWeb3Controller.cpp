/*
 * Fills the arrivals and departures blocks of the airport page at the first showing. The texts
 * come from InternetTextos, while each table is a whole picture picked by language.
 */
#include "apps/docs/internet/InternetWeb3Controller.h"

#include "apps/docs/internet/InternetTextos.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zv {

namespace {

// The picture of the player's language; a list of one serves both languages.
void Mostrar(eng::Image* _imagen, const std::vector<std::shared_ptr<eng::Picture>>& _lista,
             int _lang) {
    // An empty list has to stop here, since the fallback below reads element 0.
    if (!_imagen || _lista.empty()) return;
    const auto indice = static_cast<std::size_t>(LocalizedText::Indice(_lang));
    // With one picture and language index 1, 1 < 1 is false and element 0 is shown.
    _imagen->setSprite(_lista[indice < _lista.size() ? indice : 0]);
}

}  // namespace

void InternetWeb3Controller::Start() {
    Escribir(url_tmp, InternetTextos::WEB_3_URL);
    Escribir(titulo_tab_tmp_s, InternetTextos::WEB_3_LLEGADAS);
    Escribir(titulo_tab_tmp_l, InternetTextos::WEB_3_SALIDAS);
    // The airport's name and the notice are the same in both blocks; only the tab titles and the
    // tables differ.
    Escribir(aeropuerto_tmp_s, InternetTextos::WEB_3_AIRPORT);
    Escribir(aeropuerto_tmp_l, InternetTextos::WEB_3_AIRPORT);
    Escribir(info_tmp_s, InternetTextos::WEB_3_AVISO_ULTIMA_VISITA);
    Escribir(info_tmp_l, InternetTextos::WEB_3_AVISO_ULTIMA_VISITA);
    Mostrar(imagenLLegada, imagenesLlegada, lang);
    Mostrar(imagenSalida, imagenesSalida, lang);
}

}  // namespace zv
