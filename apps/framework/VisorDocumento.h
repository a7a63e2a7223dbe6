#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerHandlers.h"

namespace eng {
class Object;
}

namespace zv {

/// A document opened on the phone, as a document viewer shows it: whole at first; a double tap
/// zooms in on the tapped point, a drag then moves the page within the view, and another double
/// tap shows it whole again. It sits on the view (which clips the page) and moves the page inside.
class VisorDocumento : public eng::BehaviourOf<VisorDocumento>,
                       public eng::PointerClickHandler,
                       public eng::DragHandler {
  public:
    static constexpr const char* kTypeName = "VisorDocumento";
    /// The longest pause between the two taps of a double tap.
    static constexpr double DOBLE_TOQUE = 0.35;

    /// The page that moves and grows.
    eng::Object* hoja = nullptr;
    float zoom = 2.2f;

    bool Ampliado() const { return ampliado_; }
    /// Each opening shows the page whole.
    void OnDisable() override;
    void onPointerClick(const eng::PointerEvent& e) override;
    void onDrag(const eng::PointerEvent& e) override;

  private:
    void Colocar(eng::Vec2 _posicion);
    bool ampliado_ = false;
    double ultimoToque_ = -1;
};

}  // namespace zv
