#pragma once

#include <string>
#include <vector>

#include "apps/media/camera/DatosPuzzleCamara.h"
#include "engine/core/Behaviour.h"

namespace eng {
class Object;
}

namespace zv {

/// Builds the camera puzzle from data/camera/puzzle.xml when the camera app is created: the
/// virtual screens, arrows and digits around the player in the camera screen's 3D view, and the
/// same riddle laid flat as a ring of panels seen from above on the fallback screen. Each
/// filter's digits are the Phone lock's password, taken from the answers (filter 1 the first
/// four, filter 2 the last four); every place comes from the data, none from code.
class PuzzleCamara : public eng::BehaviourOf<PuzzleCamara> {
  public:
    static constexpr const char* kTypeName = "PuzzleCamara";
    static constexpr const char* kDatos = "data/camera/puzzle.xml";

    /// The camera screen's parts, under its 3D view.
    eng::Object* pantallas = nullptr;
    std::vector<eng::Object*> filtros;
    std::vector<eng::Object*> filtrosEspeciales;
    /// The fallback screen's parts.
    eng::Object* plano = nullptr;
    std::vector<eng::Object*> planoFiltros;
    std::vector<eng::Object*> planoEspeciales;

    void Awake() override;

    /// The four digits of filter `_numero` (1 or 2) in the password.
    static std::string Cifras(int _numero);

  private:
    void Construir3D(const DatosPuzzleCamara& _d);
    void ConstruirPlano(const DatosPuzzleCamara& _d);
    bool construido_ = false;
};

}  // namespace zv
