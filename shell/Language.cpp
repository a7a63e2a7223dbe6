/*
 * Builds the list that pairs each common interface text with its name, so that code can walk the
 * texts without naming them.
 */
#include "shell/Language.h"

namespace zv {

std::span<const EntradaTexto> Language::Entradas() {
    // Static because the returned span only points at this array: a local one would be gone on
    // return. A text added to the struct needs its own row here, or the list silently lacks it.
    static const EntradaTexto entradas[] = {
        {"ACEPTAR", &Language::ACEPTAR},
        {"AVISO", &Language::AVISO},
        {"PISTA", &Language::PISTA},
        {"SOLUCION", &Language::SOLUCION},
        {"CERRAR", &Language::CERRAR},
        {"AYUDA", &Language::AYUDA},
        {"ERROR", &Language::ERROR},
        {"BLOQUEADO", &Language::BLOQUEADO},
        {"FILTRO", &Language::FILTRO},
        {"NOMBRE_NO_ENCONTRADO", &Language::NOMBRE_NO_ENCONTRADO},
        {"USUARIO", &Language::USUARIO},
        {"CONTRASEÑA", &Language::CONTRASEÑA},
        {"NO_DISPONIBLE", &Language::NO_DISPONIBLE},
        {"VERIFICAR", &Language::VERIFICAR},
        {"RECORDAR_CONTRASEÑA", &Language::RECORDAR_CONTRASEÑA},
        {"BIENVENIDO", &Language::BIENVENIDO},
        {"EMAI_PASSWORD", &Language::EMAI_PASSWORD},
        {"AVISO_REINICIO_NUEVO_JUEGO", &Language::AVISO_REINICIO_NUEVO_JUEGO},
    };
    return entradas;
}

}  // namespace zv
