#include "engine/ui/PictureWarmup.h"

#include <vector>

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

void decodeAhead(const Object& root) {
    // On the fixed clock (tests, scripts) everything happens in the frame, the same on any
    // machine: the pictures are decoded here and now.
    const bool background = PictureCache::instance().decodeInBackground();
    std::vector<Image*> images;
    root.getComponentsInChildren<Image>(images, true);
    for (Image* image : images)
        if (const auto& picture = image->sprite(); picture && picture->residentBytes() == 0) {
            if (background)
                picture->requestDecode();
            else
                picture->decode();
        }
}

}  // namespace eng
