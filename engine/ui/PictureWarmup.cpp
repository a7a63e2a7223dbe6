#include "engine/ui/PictureWarmup.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

namespace eng {

void decodeShownPictures(const Object& root) {
    if (!root.activeSelf()) return;
    for (auto& c : root.components())
        if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->sprite())
            image->sprite()->decode();
    for (size_t i = 0; i < root.childCount(); ++i)
        decodeShownPictures(*root.child(i));
}

}  // namespace eng
