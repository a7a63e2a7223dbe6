#include "apps/framework/BloqueoCamara.h"

#include "apps/framework/ConversionTexto.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"

namespace zv {

BloqueoCamara::BloqueoCamara() {
    // No other screen reads this key: it only keeps the overlay away once it has been opened.
    bloqueoPrefKey = "ZV2_CAMARA";
}

void BloqueoCamara::PonerTextos() {
    Escribir(input_password_placeholder, Language::CONTRASEÑA);
}

void BloqueoCamara::Login() {
    if (!Iguales(ConversionTexto::Minusculas(Texto(input_password)), bloqueoKey[lang]))
        return AvisarError();
    // The camera's clue button stays: its clue helps with the filters too.
    DesactivarBloqueo();
}

}  // namespace zv
