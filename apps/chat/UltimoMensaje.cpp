/*
 * Builds the preview from the first row alone: it picks the language, counts the pieces, cuts the
 * text if there are too many, and only then replaces the backslash-n pairs and adds the italic
 * tags.
 */
#include "apps/chat/UltimoMensaje.h"

#include <string_view>

#include "apps/chat/TextoChat.h"
#include "engine/ui/text/Utf8.h"
#include "shell/LocalizedText.h"

namespace zv {

namespace {

constexpr std::size_t MAX_PIEZAS = 5;
constexpr std::size_t LETRAS_CORTE = 25;

// Length in bytes of the white-space character at `pos` (0 when there is none): the ASCII ones
// and the no-break space, which the phone's keyboards type.
std::size_t Espacio(std::string_view _texto, std::size_t pos) {
    const unsigned char c = static_cast<unsigned char>(_texto[pos]);
    if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
    if (c == 0xC2 && pos + 1 < _texto.size() && static_cast<unsigned char>(_texto[pos + 1]) == 0xA0)
        return 2;
    return 0;
}

// Counts separators plus one, so an empty text is one piece and two letters with two spaces
// between them are three.
std::size_t Piezas(std::string_view _texto) {
    std::size_t piezas = 1;
    for (std::size_t i = 0; i < _texto.size();) {
        const std::size_t espacio = Espacio(_texto, i);
        if (espacio) {
            ++piezas;
            i += espacio;
        } else {
            ++i;
        }
    }
    return piezas;
}

std::string_view Inicio(std::string_view _texto, std::size_t _letras) {
    std::size_t fin = 0;
    for (std::size_t n = 0; n < _letras && fin < _texto.size(); ++n)
        fin = eng::utf8::next(_texto, fin);
    return _texto.substr(0, fin);
}

}  // namespace

std::string FormatearTextoUltimoMensaje(const std::vector<Witzapp>& _filas, int _lang) {
    if (_filas.empty()) return {};
    const Witzapp& fila = _filas.front();
    std::string texto =
        LocalizedText::Indice(_lang) == LocalizedText::INGLES ? fila.mensaje_en : fila.mensaje_es;
    // The number of pieces decides, not the length: "a b c d e f" has six pieces but only 11
    // characters, so it keeps them all and still gets the dots.
    if (Piezas(texto) > MAX_PIEZAS) texto = std::string(Inicio(texto, LETRAS_CORTE)) + "...";
    return "<i>" + TextoChat::Reemplazar(texto, " ") + "</i>";
}

}  // namespace zv
