/*
 * Marks the frame dirty only when a graphic's colour really changes.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/FrameDirty.h"

namespace eng {

void Graphic::setColor(Color c) {
    if (c == color_) return;
    color_ = c;
    FrameDirty::mark();
}

}  // namespace eng
