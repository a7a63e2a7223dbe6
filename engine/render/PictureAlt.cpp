/*
 * Looks up a picture's alt text in a shared map and, on the first request for a name, fills the
 * entry from the sidecar file. One mutex guards the map and stays held during the read, so threads
 * asking for the same new name read it once.
 */
#include "engine/render/PictureAlt.h"

#include "engine/platform/Assets.h"

namespace eng {

PictureAlt& PictureAlt::instance() {
    static PictureAlt alt;
    return alt;
}

std::string PictureAlt::of(const std::string& pictureName) {
    PictureAlt& self = instance();
    std::lock_guard lock(self.mutex_);
    if (auto it = self.texts_.find(pictureName); it != self.texts_.end()) return it->second;
    std::string text;
    const std::size_t dot = pictureName.rfind('.');
    const std::size_t slash = pictureName.rfind('/');
    // A dot inside a folder name is no extension: "a/b.png" asks for "a/b.alt", while "a.b/c" has
    // no sidecar.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        const std::string sidecar = pictureName.substr(0, dot) + ".alt";
        // Most pictures have none: only ask for the file when it is there, so nothing is logged.
        if (Assets::isSafeName(sidecar) && Assets::exists(sidecar))
            if (auto bytes = Assets::readAll(sidecar)) text.assign(bytes->begin(), bytes->end());
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    // Empty texts are stored too, so a missing sidecar is not looked for again until clear().
    self.texts_.emplace(pictureName, text);
    return text;
}

void PictureAlt::clear() {
    PictureAlt& self = instance();
    std::lock_guard lock(self.mutex_);
    self.texts_.clear();
}

}  // namespace eng
