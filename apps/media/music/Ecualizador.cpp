#include "apps/media/music/Ecualizador.h"

namespace zv {

int Ecualizador::Incrementar(int _barra) {
    if (_barra < 0 || _barra >= COLUMNAS) return FUERA;
    int& h = almacenBarritas_[static_cast<size_t>(_barra)];
    int efecto;
    if (h > maxY) {
        // Full: the next tap empties it; the one after lights segment 0 again.
        h = -1;
        efecto = VACIADA;
    } else {
        efecto = h;
    }
    ++h;
    return efecto;
}

int Ecualizador::Altura(int _barra) const {
    if (_barra < 0 || _barra >= COLUMNAS) return 0;
    return almacenBarritas_[static_cast<size_t>(_barra)];
}

std::string Ecualizador::Codigo() const {
    std::string codigo;
    for (int h : almacenBarritas_)
        codigo += std::to_string(h);
    return codigo;
}

}  // namespace zv
