#include "tests/game/LecturaPantalla.h"

#include <algorithm>

namespace zvtest {

namespace {

std::vector<std::string> Palabras(const std::string& _texto) {
    std::vector<std::string> palabras;
    std::string palabra;
    for (char c : _texto + " ") {
        if (c == ' ') {
            if (!palabra.empty()) palabras.push_back(palabra);
            palabra.clear();
        } else {
            palabra += static_cast<char>(::tolower(static_cast<unsigned char>(c)));
        }
    }
    return palabras;
}

}  // namespace

std::string Tras(const std::string& _texto, const std::string& _marca) {
    const size_t at = _texto.find(_marca);
    return at == std::string::npos ? "" : _texto.substr(at + _marca.size());
}

std::vector<std::string> LineasAlt(const std::string& _dump) {
    std::string alt = Tras(_dump, "alt=\"");
    alt = alt.substr(0, alt.find('"'));
    std::vector<std::string> lineas;
    const std::string salto = "&#10;";
    for (size_t desde = 0; desde < alt.size();) {
        size_t hasta = alt.find(salto, desde);
        if (hasta == std::string::npos) hasta = alt.size();
        lineas.push_back(alt.substr(desde, hasta - desde));
        desde = hasta + salto.size();
    }
    return lineas;
}

bool Parecidos(const std::string& _a, const std::string& _b) {
    std::vector<std::string> a = Palabras(_a), b = Palabras(_b);
    if (a.size() > b.size()) std::swap(a, b);
    for (const std::string& p : a)
        if (std::find(b.begin(), b.end(), p) == b.end()) return false;
    return !a.empty();
}

std::vector<int> Emparejar(const std::vector<std::string>& _tareas,
                           const std::vector<std::string>& _etiquetas) {
    std::vector<int> pareja(_tareas.size(), -1);
    std::vector<bool> usada(_etiquetas.size(), false);
    for (int pasada = 0; pasada < 2; ++pasada)
        for (size_t t = 0; t < _tareas.size(); ++t) {
            if (pareja[t] >= 0) continue;
            for (size_t e = 0; e < _etiquetas.size() && pareja[t] < 0; ++e) {
                const bool igual = Palabras(_etiquetas[e]) == Palabras(_tareas[t]);
                if (!usada[e] && (pasada == 0 ? igual : Parecidos(_etiquetas[e], _tareas[t]))) {
                    pareja[t] = static_cast<int>(e);
                    usada[e] = true;
                }
            }
        }
    return pareja;
}

}  // namespace zvtest
