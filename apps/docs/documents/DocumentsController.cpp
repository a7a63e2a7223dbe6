/*
 * Opens a document's preview on a tap, except that the tickets ask for a code until their flag is
 * saved. DocumentoOnClick loads the picture, then either shows the panel or fills the code dialog
 * and the clue panel with callbacks. Success leads to ComprobarBloqueo, which saves the flag that
 * later taps and AppEnable read. Clue buttons send a position to MostrarAnuncioBonificado, and
 * Pistas uses adDeseado to pick the alert's text.
 */
#include "apps/docs/documents/DocumentsController.h"

#include "apps/docs/documents/DocumentoGestionImagen.h"
#include "apps/docs/documents/DocumentosTextos.h"
#include "apps/framework/AlertViewClues.h"
#include "apps/framework/AlertViewInput.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

void DocumentsController::Start() {
    LanguageTranslation();
    if (Preferencias::HasKey(KeyTextos::DOCUMENTOS_DESBLOQUEO) && pistaAppButton)
        pistaAppButton->setActive(false);
}

void DocumentsController::AppEnable() {
    // A flag saved earlier hides the padlock again each time the app is enabled.
    if (Preferencias::HasKey(documentoBloqueadoKey)) OcultarCandadoDoc1();
}

void DocumentsController::LanguageTranslation() {
    const std::pair<eng::Text*, const LocalizedText*> textos[] = {{doc1, &DocumentosTextos::DOC_1},
                                                                  {doc2, &DocumentosTextos::DOC_2},
                                                                  {doc3, &DocumentosTextos::DOC_3},
                                                                  {doc4, &DocumentosTextos::DOC_4},
                                                                  {doc5, &DocumentosTextos::DOC_5}};
    for (const auto& [campo, texto] : textos)
        if (campo) campo->setText((*texto)[lang]);
    // doc2_info is indexed by language, in the order LocalizedText::Indice gives. A list that is
    // too short or an empty slot is skipped.
    const size_t idioma = static_cast<size_t>(LocalizedText::Indice(lang));
    if (idioma < doc2_info.size() && doc2_info[idioma]) doc2_info[idioma]->setActive(true);
}

void DocumentsController::DocumentoOnClick() {
    const int indice = PosicionTocada();
    if (indice < 0) return;
    currentDocumento = indice;
    const size_t i = static_cast<size_t>(indice);
    // Every language other than Spanish uses the English pictures.
    const auto& imagenes = lang == LocalizedText::ESPANOL ? documentos : documentosEN;
    // The picture is set before the lock is checked, but the panel is activated only further down,
    // so a locked document stays hidden. Both lists are bounds-checked because they may differ in
    // length.
    if (i < documentosPreviews.size() && documentosPreviews[i] && i < imagenes.size())
        if (auto* gestion = documentosPreviews[i]->getComponent<DocumentoGestionImagen>())
            gestion->SetImagen(imagenes[i]);

    if (indice != DOCUMENTO_BILLETES || Preferencias::HasKey(documentoBloqueadoKey)) {
        // Leaves just the tapped document's panel active, so the one from an earlier tap does not
        // stay on beneath it.
        for (size_t p = 0; p < documentosPreviews.size(); ++p)
            if (documentosPreviews[p]) documentosPreviews[p]->setActive(p == i);
        OpenPreview();
        return;
    }
    if (alertInput) {
        // The expected code is taken in the current language, as it can differ between languages.
        // Both callbacks test `vivo` before they use `this`.
        alertInput->AVI_Setter(
            Language::BLOQUEADO[lang], DocumentosTextos::BILLETES_AVION_ACERTIJO[lang],
            DocumentosTextos::DOC1_PISTA_SOLUCION[lang],
            [this, vivo = object().ref()] {
                if (vivo) ComprobarBloqueo();
            },
            [this, vivo = object().ref()] {
                if (vivo) OpenSubPanelClues();
            });
    }
    if (alertViewPista) {
        auto pedir = [this, vivo = object().ref()](int _posicion) {
            return [this, vivo, _posicion] {
                if (vivo) MostrarAnuncioBonificado(_posicion);
            };
        };
        // These positions must stay in step with the table in Pistas, where 7 and 8 are the
        // tickets' clues and 9 their solution.
        alertViewPista->AVC_Setter(pedir(7), pedir(8), pedir(9));
    }
    if (alertInput) alertInput->object().setActive(true);
}

void DocumentsController::TareasExtraCompletamenteApp() {
    App::TareasExtraCompletamenteApp();
    if (alertInput) alertInput->object().setActive(false);
    if (alertViewPista) alertViewPista->object().setActive(false);
}

void DocumentsController::ComprobarBloqueo() {
    // Saves the flag and hides the padlock without opening the preview; the next tap on the
    // tickets passes the check and shows them.
    Preferencias::SetFlag(documentoBloqueadoKey);
    OcultarCandadoDoc1();
}

void DocumentsController::OcultarCandadoDoc1() {
    if (candado_DOC1) candado_DOC1->setActive(false);
}

void DocumentsController::OpenSubPanelClues() {
    if (alertViewPista) alertViewPista->object().setActive(true);
}

void DocumentsController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
    const std::pair<const LocalizedText*, const LocalizedText*> pistas[] = {
        {&Language::PISTA, &DocumentosTextos::DESBLOQUEO_PISTA_1},
        {&Language::PISTA, &DocumentosTextos::DESBLOQUEO_PISTA_2},
        {&Language::SOLUCION, &DocumentosTextos::DESBLOQUEO_PISTA_SOLUCION},
        {&Language::PISTA, &DocumentosTextos::DOC1_PISTA_1},
        {&Language::PISTA, &DocumentosTextos::DOC1_PISTA_2},
        {&Language::SOLUCION, &DocumentosTextos::DOC1_PISTA_SOLUCION}};
    // Positions 4 to 6 are the lock's, 7 to 9 the tickets' code.
    if (adDeseado < 4 || adDeseado > 9) return;
    // The row order is tied to the positions, the first row being 4: adDeseado 8 gives index 4,
    // the tickets' second clue. The range check above keeps the index within the six rows.
    const auto& [titulo, mensaje] = pistas[adDeseado - 4];
    shell->AlertView((*titulo)[lang], (*mensaje)[lang]);
}

}  // namespace zv
