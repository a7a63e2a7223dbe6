#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace zv {

/// Sizes an alert card to its message, so that a long message never runs under the buttons,
/// and never smaller than `altoMinimo`. The card's height is carried by its vertical anchors,
/// set around the middle of the screen, not by its offsets: the slide-in moves the card by its
/// offsets (2000 units below while hidden) and must never change its size. The message is the
/// card's child 1 (the alert panels' fixed positions); the title sits above it and the buttons
/// are anchored to the card's bottom edge.
class AjusteAlerta : public eng::ComponentOf<AjusteAlerta>, public eng::LayoutController {
  public:
    static constexpr const char* kTypeName = "AjusteAlerta";

    float altoMinimo = 520;
    /// From the card's top edge to the message's top edge (padding, title and the gap below it).
    float arribaMensaje = 146;
    /// From the message's bottom edge to the card's bottom edge (gap, buttons and padding).
    float abajoMensaje = 224;

    void layoutSelf(eng::Object& self, const eng::Rect& parentLocal) override;
};

}  // namespace zv
