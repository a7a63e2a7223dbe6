#pragma once

#include "engine/core/Component.h"
#include "engine/ui/LayoutController.h"

namespace zv {

/// A dialog card in the middle of the screen whose height rides on its vertical anchors, not on
/// its offsets, so that the slide-in (which moves the card by its offsets and rests it 2000 units
/// below while hidden) never changes its size. The height is `alto`, or, on a card that stacks
/// its rows with a VerticalLayoutGroup (placed before this component), what the rows need.
class TarjetaCentrada : public eng::ComponentOf<TarjetaCentrada>, public eng::LayoutController {
  public:
    static constexpr const char* kTypeName = "TarjetaCentrada";

    float alto = 0;

    void layoutSelf(eng::Object& self, const eng::Rect& parentLocal) override;
};

}  // namespace zv
