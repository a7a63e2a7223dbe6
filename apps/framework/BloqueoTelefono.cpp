/*
 * Compares the lowered password with the stored solution clue for the current language and lifts
 * the phone app's lock on a match, or reports an error and leaves it in place.
 */
#include "apps/framework/BloqueoTelefono.h"

#include "apps/docs/phone/TelefonoTextos.h"
#include "apps/framework/ConversionTexto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoTelefono::BloqueoTelefono() {
    bloqueoPrefKey = KeyTextos::TELEFONO_DESBLOQUEO;
    // The solution clue is the password itself.
    bloqueoKey = TelefonoTextos::DESBLOQUEO_PISTA_SOLUCION;
}

const LocalizedText& BloqueoTelefono::Acertijo() const {
    return TelefonoTextos::ACERTIJO;
}

void BloqueoTelefono::Login() {
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    // Reached only with the right password, so a failed try keeps the clue.
    OcultarPistaApp();
    DesactivarBloqueo();
}

}  // namespace zv
