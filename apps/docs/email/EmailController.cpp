/*
 * Fills the inbox rows from the loaded messages, then copies a tapped message into the one detail
 * view that all messages share. Row and message are tied by position alone: row i stands for
 * emails[i], and a tap is turned back into that index. Whether clues are on offer is worked out
 * from the saved unlock keys at each call, so no copy of that state is kept here.
 */
#include "apps/docs/email/EmailController.h"

#include "apps/docs/email/EmailTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

namespace {

// A null parent, a null child or a child without a Text is skipped silently, so a layout lacking
// one of them loses just that text.
void Escribir(eng::Object* _padre, std::size_t _hijo, const std::string& _texto) {
    eng::Object* o = _padre ? _padre->child(_hijo) : nullptr;
    if (auto* t = o ? o->getComponent<eng::Text>() : nullptr) t->setText(_texto);
}

}  // namespace

bool EmailController::PistasDisponibles() {
    return Preferencias::HasKey(KeyTextos::INTERNET_DESBLOQUEO) &&
           Preferencias::HasKey(KeyTextos::DOCUMENTOS_DESBLOQUEO);
}

void EmailController::AppEnable() {
    if (pistaBtn) pistaBtn->setActive(PistasDisponibles());
}

void EmailController::Start() {
    // Has to run after AppEnable, which would otherwise switch the button back on when the other
    // two apps are open.
    if (pistaBtn && Preferencias::HasKey(KeyTextos::CORREO_DESBLOQUEO)) pistaBtn->setActive(false);
    // The rows set the bound: with 5 rows and 3 messages, rows 3 and 4 are hidden; with 3 rows and
    // 5 messages, the last two messages are not listed.
    for (std::size_t i = 0; i < emails_go.size(); ++i) {
        eng::Object* fila = emails_go[i];
        if (!fila) continue;
        // A row without a message would open nothing: it is not shown.
        const bool hay = i < emails.size();
        fila->setActive(hay);
        if (!hay) continue;
        Escribir(fila, 1, emails[i].remitente);
        Escribir(fila, 2, emails[i].asunto[lang]);
    }
}

void EmailController::OpenEmail() {
    eng::Object* fila = Tocado();
    const int indice = PosicionTocada();
    // Checked before OpenPreview, so a tap without a message leaves the view and currentEmail as
    // they were. The sign test must precede the casts to size_t, where -1 would become a huge
    // index.
    if (indice < 0 || indice >= static_cast<int>(emails.size())) return;
    OpenPreview();
    currentEmail = indice;
    const EmailItem& email = emails[static_cast<std::size_t>(indice)];
    Escribir(detalleEmail, 0, email.asunto[lang]);
    Escribir(detalleEmail, 1, email.remitente);
    Escribir(detalleEmail, 3, email.contenido[lang]);
    if (eng::Object* zona = detalleEmail ? detalleEmail->child(4) : nullptr) {
        // One branch is a temporary, so the conditional yields a copy of the list, which the
        // reference keeps alive to the end of the block.
        const auto& fotos = static_cast<std::size_t>(indice) < imagenes.size()
                                ? imagenes[static_cast<std::size_t>(indice)]
                                : std::vector<std::shared_ptr<eng::Picture>>{};
        std::shared_ptr<eng::Picture> foto;
        if (!fotos.empty()) {
            const auto idioma = static_cast<std::size_t>(LocalizedText::Indice(lang));
            // With a single picture and language index 1, 1 < 1 fails and picture 0 is used.
            foto = fotos[idioma < fotos.size() ? idioma : 0];
        }
        if (auto* imagen = zona->getComponent<eng::Image>()) imagen->setSprite(foto);
        // Set both ways because the view is reused: a message without a picture must hide the one
        // before it.
        zona->setActive(foto != nullptr);
    }
    // The sender's avatar is the one of the row.
    eng::Object* avatarFila = fila->child(0);
    auto* origen = avatarFila ? avatarFila->getComponent<eng::Image>() : nullptr;
    if (avatarDetalle && origen) avatarDetalle->setSprite(origen->sprite());
}

void EmailController::OpenPanelPistas(std::string _tipoPista) {
    if (PistasDisponibles()) return App::OpenPanelPistas(std::move(_tipoPista));
    if (auto* mc = MobileController::controller)
        mc->AlertView(Language::AVISO[lang], EmailTextos::APP_NO_DISPONIBLE[lang],
                      [this, vivo = object().ref()] {
                          // The notice may be closed long after this call, so vivo is tested
                          // before the captured this is used.
                          if (vivo) BackButton();
                      });
}

void EmailController::Pistas() {
    auto* mc = MobileController::controller;
    if (!mc) return;
    switch (adDeseado) {
        case 4:
            mc->AlertView(Language::PISTA[lang], EmailTextos::DESBLOQUEO_PISTA_1[lang]);
            break;
        case 5:
            mc->AlertView(Language::PISTA[lang], EmailTextos::DESBLOQUEO_PISTA_2[lang]);
            break;
        case 6:
            mc->AlertView(Language::SOLUCION[lang], EmailTextos::DESBLOQUEO_PISTA_SOLUCION[lang]);
            break;
        default:
            break;
    }
}

}  // namespace zv
