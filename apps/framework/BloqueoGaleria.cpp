/*
 * Guards the gallery with a riddle and a password shared with the gallery's own texts.
 */
#include "apps/framework/BloqueoGaleria.h"

#include "apps/framework/ConversionTexto.h"
#include "apps/media/gallery/GaleriaTextos.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoGaleria::BloqueoGaleria() {
    bloqueoPrefKey = KeyTextos::GALERIA_DESBLOQUEO;
    // The password the notes app reveals is the one this lock expects.
    bloqueoKey = GaleriaTextos::DESBLOQUEO_PISTA_KEY;
}

const LocalizedText& BloqueoGaleria::Acertijo() const {
    return GaleriaTextos::DESBLOQUEO_ACERTIJO;
}

void BloqueoGaleria::Login() {
    // Typed "abc" is compared as "ABC"; the configured answer is used as it stands, so one with
    // small letters would never match.
    if (!Iguales(ConversionTexto::Mayusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    OcultarPistaApp();
    DesactivarBloqueo();
}

}  // namespace zv
