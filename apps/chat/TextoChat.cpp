/*
 * Copies a stored text byte by byte, putting a given replacement where a backslash-n pair stands.
 */
#include "apps/chat/TextoChat.h"

namespace zv {

std::string TextoChat::ConSaltos(std::string_view _texto) {
    return Reemplazar(_texto, "\n");
}

std::string TextoChat::Reemplazar(std::string_view _texto, std::string_view _por) {
    std::string salida;
    salida.reserve(_texto.size());
    for (std::size_t i = 0; i < _texto.size(); ++i) {
        // A backslash in last place has no partner and is copied as it is.
        if (_texto[i] == '\\' && i + 1 < _texto.size() && _texto[i + 1] == 'n') {
            salida += _por;
            ++i;
        } else {
            salida += _texto[i];
        }
    }
    return salida;
}

}  // namespace zv
