#pragma once

#include <array>
#include <string>

namespace zv {

/// The music app's equalizer as numbers: six columns whose heights (the segments lit) start at
/// 1. A tap shows one segment more; a tap on a full column empties it, so a height runs
/// 1, 2, 3, 4, 5, 6, 0, 1 ... The heights are shared by every song and live only for the run.
class Ecualizador {
  public:
    static constexpr int COLUMNAS = 6;
    /// The highest segment index of a column.
    static constexpr int maxY = 5;

    /// What a tap on a column did: the segment it lit, or `VACIADA` when the column emptied.
    static constexpr int VACIADA = -1;

    /// What a tap on a column that does not exist did: nothing.
    static constexpr int FUERA = -2;

    /// A tap on column `_barra` (0 to 5): the segment to show, or VACIADA (hide every segment).
    int Incrementar(int _barra);

    int Altura(int _barra) const;
    /// The six heights written one after another in decimal, column 0 first.
    std::string Codigo() const;

  private:
    std::array<int, COLUMNAS> almacenBarritas_{1, 1, 1, 1, 1, 1};
};

}  // namespace zv
