#include "shell/DiagonalRule.h"

#include <cmath>
#include <limits>

namespace zv {

namespace {
// Below these diagonals a screen is a phone: the phone's canvas follows its width. Tablets are
// wider for their height, so there the canvas follows the height to keep the whole phone in view.
constexpr float kTabletaAndroid = 7.0f;
constexpr float kTabletaIos = 7.8f;
}  // namespace

float DiagonalEnPulgadas(int _ancho, int _alto, float _dpi) {
    if (!(_dpi > 0)) return std::numeric_limits<float>::infinity();
    const float ancho = static_cast<float>(_ancho) / _dpi;
    const float alto = static_cast<float>(_alto) / _dpi;
    return std::sqrt(ancho * ancho + alto * alto);
}

float MatchPorDiagonal(float _diagonal, eng::Device::Platform _plataforma) {
    switch (_plataforma) {
        case eng::Device::Platform::Android:
            return _diagonal >= kTabletaAndroid ? 1.0f : 0.0f;
        case eng::Device::Platform::IOS:
            return _diagonal >= kTabletaIos ? 1.0f : 0.0f;
        default:
            return 0.0f;
    }
}

}  // namespace zv
