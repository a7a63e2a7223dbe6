#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace zv {

class GaleriaController;

/// The full-screen photo takes a sideways swipe as a player expects: to the left for the next
/// photo, to the right for the one before. A short or mostly vertical drag does nothing.
class DeslizadorFotos : public eng::ComponentOf<DeslizadorFotos, eng::Behaviour>,
                        public eng::DragHandler {
  public:
    static constexpr const char* kTypeName = "DeslizadorFotos";
    /// How far (canvas units) a swipe must travel sideways.
    static constexpr float UMBRAL = 120;

    GaleriaController* galeria = nullptr;

    void onDrag(const eng::PointerEvent& e) override;
    void onEndDrag(const eng::PointerEvent& e) override;

  private:
    float dx_ = 0;
    float dy_ = 0;
};

}  // namespace zv
