#include "apps/framework/ConversionTexto.h"

#include "engine/ui/text/Utf8.h"

namespace zv {

namespace {

// Latin Extended-A pairs a capital with the small letter that follows it, but the run from
// U+0139 to U+0148 and the run from U+0179 to U+017E start on an odd code point.
bool ParImparInvertido(char32_t c) {
    return (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
}

bool EnLatinExtendidoA(char32_t c) {
    // Letters without a simple partner: dotted I, dotless i, kra, n preceded by apostrophe,
    // long s; U+0178 is the capital of ÿ and handled on its own.
    return c >= 0x100 && c <= 0x17F && c != 0x130 && c != 0x131 && c != 0x138 && c != 0x149 &&
           c != 0x178 && c != 0x17F;
}

void Codificar(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

template <class F>
std::string Convertir(std::string_view texto, F convertir) {
    std::string out;
    out.reserve(texto.size());
    std::size_t pos = 0;
    while (pos < texto.size()) {
        const std::size_t len = eng::utf8::sequenceLength(texto, pos);
        if (len == 0) {
            // Not UTF-8: the byte is kept, so the comparison still sees it.
            out += texto[pos++];
            continue;
        }
        Codificar(out, convertir(eng::utf8::codePoint(texto, pos)));
        pos += len;
    }
    return out;
}

}  // namespace

char32_t ConversionTexto::Minuscula(char32_t c) {
    if (c >= U'A' && c <= U'Z') return c + 0x20;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
    if (c == 0x178) return 0xFF;
    if (EnLatinExtendidoA(c)) {
        const bool mayuscula = ParImparInvertido(c) ? (c % 2 == 1) : (c % 2 == 0);
        return mayuscula ? c + 1 : c;
    }
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;
    if (c >= 0x410 && c <= 0x42F) return c + 0x20;
    if (c >= 0x400 && c <= 0x40F) return c + 0x50;
    return c;
}

char32_t ConversionTexto::Mayuscula(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - 0x20;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (EnLatinExtendidoA(c)) {
        const bool minuscula = ParImparInvertido(c) ? (c % 2 == 0) : (c % 2 == 1);
        return minuscula ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 0x20;
    if (c >= 0x430 && c <= 0x44F) return c - 0x20;
    if (c >= 0x450 && c <= 0x45F) return c - 0x50;
    return c;
}

std::string ConversionTexto::Minusculas(std::string_view _texto) {
    return Convertir(_texto, &ConversionTexto::Minuscula);
}

std::string ConversionTexto::Mayusculas(std::string_view _texto) {
    return Convertir(_texto, &ConversionTexto::Mayuscula);
}

}  // namespace zv
