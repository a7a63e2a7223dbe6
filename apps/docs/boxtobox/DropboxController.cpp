/*
 * Runs the file-box screen: a tap either shows a box's panel or, for a box still locked, asks for
 * its code first. OpenBox records the tapped box in currentBox, and PedirCodigo fills the code
 * dialog and the clue panel with callbacks into this object. The dialog's success callback reaches
 * ComprobarBloqueo, which reads currentBox to choose the flag to save; the saved flags then decide
 * padlocks and later taps. Clue buttons pass a position number to MostrarAnuncioBonificado, and
 * Pistas turns the position in adDeseado into an alert.
 */
#include "apps/docs/boxtobox/DropboxController.h"

#include "apps/docs/boxtobox/DropBoxTextos.h"
#include "apps/framework/AlertViewClues.h"
#include "apps/framework/AlertViewInput.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/NotificacionController.h"
#include "shell/Preferencias.h"

namespace zv {

void DropboxController::Start() {
    LanguageTranslation();
    // OpenBox loops up to this count, so boxs must be filled before Start and keep its size
    // afterwards.
    numBox = static_cast<int>(boxs.size());
    if (Preferencias::HasKey(KeyTextos::BOXTOBOX_DESBLOQUEO) && pistaAppButton)
        pistaAppButton->setActive(false);
}

void DropboxController::AppEnable() {
    ComprobarBloqueos();
}

void DropboxController::LanguageTranslation() {
    const std::pair<eng::Text*, const LocalizedText*> textos[] = {
        {ticketCompra_title, &DropBoxTextos::TICKET_TITULO},
        {ticketCompra_sub, &DropBoxTextos::TICKET_SUB},
        {html_sub, &DropBoxTextos::HTML_SUB},
        {diseños_title, &DropBoxTextos::DISEÑO_TITULO},
        {diseños_sub, &DropBoxTextos::DISEÑO_SUB},
        {chistes_title, &DropBoxTextos::CHISTES_TITULO},
        // The jokes are marked private too.
        {chistes_sub, &DropBoxTextos::HTML_SUB}};
    for (const auto& [campo, texto] : textos)
        if (campo) campo->setText((*texto)[lang]);
}

void DropboxController::ComprobarBloqueos() {
    // This only ever hides padlocks, so they have to start out visible. It runs on AppEnable for
    // flags saved earlier and again right after a code is accepted.
    if (Preferencias::HasKey(DropBoxTextos::documentoBloqueadoKey1) && candadoCarpetaBloqueo1)
        candadoCarpetaBloqueo1->setActive(false);
    if (Preferencias::HasKey(DropBoxTextos::documentoBloqueadoKey2) && candadoCarpetaBloqueo2)
        candadoCarpetaBloqueo2->setActive(false);
}

void DropboxController::OpenBox() {
    const int indice = PosicionTocada();
    if (indice < 0) return;
    // Set before the lock checks because ComprobarBloqueo runs later, from the dialog, and has
    // only this field to tell which box the code was for.
    currentBox = indice;
    if (indice == CAJA_DISENO && !Preferencias::HasKey(DropBoxTextos::documentoBloqueadoKey1))
        return PedirCodigo(DropBoxTextos::DOC_DIBUJOS[lang], DropBoxTextos::DOC_DIBUJOS_KEY[lang],
                           {7, 0, 9});
    if (indice == CAJA_PRIVADA && !Preferencias::HasKey(DropBoxTextos::documentoBloqueadoKey2))
        return PedirCodigo(DropBoxTextos::DOC_HTML[lang], DropBoxTextos::DOC_HTML_KEY[lang],
                           {10, 11, 12});
    // One panel stays on: with three boxes and a tap on 1, panel 1 becomes active while 0 and 2 go
    // inactive. Null entries are skipped.
    for (int i = 0; i < numBox; ++i)
        if (eng::Object* caja = boxs[static_cast<size_t>(i)]) caja->setActive(i == currentBox);
    OpenPreview();
}

// Prepares both dialogs for one box. _posiciones must hold at least three entries, one for each
// button of the clue panel, as they are read by fixed index.
void DropboxController::PedirCodigo(const std::string& _descripcion, const std::string& _codigo,
                                    std::vector<int> _posiciones) {
    // The callbacks run later from other objects, so each carries this reference and tests it
    // before using `this`.
    auto vivo = object().ref();
    if (alertInput)
        alertInput->AVI_Setter(
            Language::BLOQUEADO[lang], _descripcion, _codigo,
            [this, vivo] {
                if (vivo) ComprobarBloqueo();
            },
            [this, vivo] {
                if (vivo) OpenSubPanelClues();
            });
    if (alertViewPista) {
        // Position 0: no such button on this box's panel.
        auto pedir = [this, vivo](int _posicion) -> std::function<void()> {
            if (_posicion == 0) return nullptr;
            return [this, vivo, _posicion] {
                if (vivo) MostrarAnuncioBonificado(_posicion);
            };
        };
        alertViewPista->AVC_Setter(pedir(_posiciones[0]), pedir(_posiciones[1]),
                                   pedir(_posiciones[2]));
    }
    // Activated last, once the dialog has this box's text, code and callbacks.
    if (alertInput) alertInput->object().setActive(true);
}

void DropboxController::ComprobarBloqueo() {
    // Every box other than CAJA_DISENO saves the second key, which holds because OpenBox asks for
    // a code only for these two boxes. Another locked box would need its own case here. The panel
    // is not opened at this point; the next tap on the box finds the flag and shows it.
    Preferencias::SetFlag(currentBox == CAJA_DISENO ? DropBoxTextos::documentoBloqueadoKey1
                                                    : DropBoxTextos::documentoBloqueadoKey2);
    if (currentBox == CAJA_PRIVADA)
        if (ServiciosMovil* shell = MobileController::controller; shell && shell->notification)
            shell->notification->SetAndLaunch(
                cam_controller ? cam_controller->GetAppName(lang) : "",
                DropBoxTextos::NOTIFICACION_CAM[lang], notificacionlogo);
    ComprobarBloqueos();
}

void DropboxController::OpenSubPanelClues() {
    if (alertViewPista) alertViewPista->object().setActive(true);
}

void DropboxController::OpenPanelPistas(std::string _tipoPista) {
    App::OpenPanelPistas(std::move(_tipoPista));
}

void DropboxController::TareasExtraCompletamenteApp() {
    App::TareasExtraCompletamenteApp();
    if (alertInput) alertInput->object().setActive(false);
    if (alertViewPista) alertViewPista->object().setActive(false);
}

void DropboxController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
    const LocalizedText* titulo = &Language::PISTA;
    const LocalizedText* mensaje = nullptr;
    // The numbers must match those OpenBox hands to PedirCodigo: 7 and 9 for the design box, 10 to
    // 12 for the private one. 4 to 6 give the DESBLOQUEO texts. 8 has no case, since the design
    // box passes 0 for its middle button, and so ends in the default without an alert.
    switch (adDeseado) {
        case 4:
            mensaje = &DropBoxTextos::DESBLOQUEO_PISTA_1;
            break;
        case 5:
            mensaje = &DropBoxTextos::DESBLOQUEO_PISTA_2;
            break;
        case 6:
            titulo = &Language::SOLUCION;
            mensaje = &DropBoxTextos::DESBLOQUEO_PISTA_SOLUCION;
            break;
        case 7:
            mensaje = &DropBoxTextos::DOC_DIBUJOS_PISTA_1;
            break;
        case 9:
            titulo = &Language::SOLUCION;
            mensaje = &DropBoxTextos::DOC_DIBUJOS_KEY;
            break;
        case 10:
            mensaje = &DropBoxTextos::DOC_HTML_PISTA_1;
            break;
        case 11:
            mensaje = &DropBoxTextos::DOC_HTML_PISTA_2;
            break;
        case 12:
            titulo = &Language::SOLUCION;
            mensaje = &DropBoxTextos::DOC_HTML_KEY;
            break;
        default:
            return;
    }
    shell->AlertView((*titulo)[lang], (*mensaje)[lang]);
}

}  // namespace zv
