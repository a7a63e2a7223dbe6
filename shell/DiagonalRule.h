#pragma once

#include "engine/platform/Device.h"

namespace zv {

/// The screen diagonal in inches, from its size in pixels and its dots per inch. A device that
/// cannot tell its dpi (0, or nonsense below it) gives an infinite diagonal: it is treated as a
/// large screen.
float DiagonalEnPulgadas(int _ancho, int _alto, float _dpi);

/// The canvas scaler's width-or-height match for a screen of that diagonal: 1 (follow the
/// height) on tablets, that is from 7.0 inches on Android and from 7.8 inches on iOS; 0 (follow
/// the width) on phones and on the desktop window, which keeps the phone's own proportions.
float MatchPorDiagonal(float _diagonal, eng::Device::Platform _plataforma);

}  // namespace zv
