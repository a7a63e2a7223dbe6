/*
 * Shows the news page of the player's language and writes its address, once, at the first showing.
 */
#include "apps/docs/internet/InternetWeb1Controller.h"

#include "apps/docs/internet/InternetTextos.h"
#include "engine/core/Object.h"

namespace zv {

void InternetWeb1Controller::Start() {
    const auto indice = static_cast<std::size_t>(LocalizedText::Indice(lang));
    // An index past the list, or a null entry, leaves all the pages hidden.
    if (indice < web1Idiomas.size() && web1Idiomas[indice]) web1Idiomas[indice]->setActive(true);
    Escribir(url_tmp, InternetTextos::WEB_1_URL);
}

}  // namespace zv
