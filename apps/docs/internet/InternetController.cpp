/*
 * Writes the captions of the list and the lock, and turns a tap on an entry into the page to show.
 * The entry's position is also the index into webs, so the list and the pages must keep the same
 * order. One position is set aside for a site that only raises an alert; for the others a single
 * page is left on, the detail view opens and a notice follows.
 */
#include "apps/docs/internet/InternetController.h"

#include "apps/docs/internet/InternetTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"
#include "shell/MobileController.h"

namespace zv {

namespace {

// The entry of the list that has no page any more.
constexpr int kSitioPerdido = 3;

// A caption the layout left unset is skipped.
void Escribir(eng::Text* _texto, const LocalizedText& _valor, int _lang) {
    if (_texto) _texto->setText(_valor[_lang]);
}

}  // namespace

void InternetController::Start() {
    Escribir(last_web_tmp, InternetTextos::ULTIMAS_VISITA_INFO, lang);
    Escribir(ultimaweb1, InternetTextos::ULTIMA_WEB_1, lang);
    Escribir(ultimaweb2, InternetTextos::ULTIMA_WEB_2, lang);
    Escribir(ultimaweb3, InternetTextos::ULTIMA_WEB_3, lang);
    Escribir(ultimaweb4, InternetTextos::ULTIMA_WEB_4, lang);
    Escribir(passwordPlaceholderBloqueo, Language::CONTRASEÑA, lang);
    Escribir(btnVerificar, Language::VERIFICAR, lang);
}

void InternetController::OpenWebsite() {
    auto* mc = MobileController::controller;
    const int posicion = PosicionTocada();
    // Without a MobileController the tap is dropped before currentWeb changes, as no alert could
    // be shown.
    if (posicion < 0 || !mc) return;
    currentWeb = posicion;
    // Tested ahead of the bound on webs: with three pages, position 3 would fail that check and
    // return without any alert.
    if (currentWeb == kSitioPerdido) {
        mc->AlertView(Language::ERROR[lang], InternetTextos::AVISO_NO_DISPONIBLE[lang]);
        return;
    }
    // An entry without a page opens nothing rather than an empty detail view.
    if (currentWeb < 0 || currentWeb >= static_cast<int>(webs.size())) return;
    // Goes over all the pages, because the one from an earlier tap may still be on.
    for (std::size_t i = 0; i < webs.size(); ++i)
        if (webs[i]) webs[i]->setActive(static_cast<int>(i) == currentWeb);
    OpenPreview();
    mc->AlertView(Language::AVISO[lang], InternetTextos::AVISO_RECARGA[lang]);
}

void InternetController::Pistas() {
    auto* mc = MobileController::controller;
    if (!mc) return;
    // Values 4 and 5 give the two clues and 6 the solution; any other value shows nothing.
    switch (adDeseado) {
        case 4:
            mc->AlertView(Language::PISTA[lang], InternetTextos::DESBLOQUEO_PISTA_1[lang]);
            break;
        case 5:
            mc->AlertView(Language::PISTA[lang], InternetTextos::DESBLOQUEO_PISTA_2[lang]);
            break;
        case 6:
            mc->AlertView(Language::SOLUCION[lang],
                          InternetTextos::DESBLOQUEO_PISTA_SOLUCION[lang]);
            break;
        default:
            break;
    }
}

}  // namespace zv
