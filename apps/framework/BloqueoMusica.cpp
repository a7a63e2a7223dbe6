#include "apps/framework/BloqueoMusica.h"

#include "apps/framework/ConversionTexto.h"
#include "apps/media/music/MusicaTextos.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"

namespace zv {

BloqueoMusica::BloqueoMusica() {
    bloqueoPrefKey = KeyTextos::MUSICA_DESBLOQUEO;
    // The solution clue is the password itself.
    bloqueoKey = MusicaTextos::DESBLOQUEO_PISTA_SOLUCION;
}

const LocalizedText& BloqueoMusica::Acertijo() const {
    return MusicaTextos::ACERTIJO;
}

void BloqueoMusica::Login() {
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    // The clue button stays: the equalizer puzzle behind the lock has clues of its own.
    DesactivarBloqueo();
}

}  // namespace zv
