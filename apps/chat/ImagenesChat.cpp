#include "apps/chat/ImagenesChat.h"

#include <sstream>

#include "engine/platform/DebugLog.h"
#include "engine/render/Picture.h"

namespace zv {

std::shared_ptr<eng::Picture> ImagenesChat::Imagen(const std::string& _texto) {
    std::istringstream piezas(_texto);
    std::string primera, segunda;
    piezas >> primera >> segunda;
    if (primera == "felicitaciones") {
        // The sheet is read the first time a card is shown, not when the app starts.
        if (!hojaLeida_) {
            felicitaciones_ = eng::PictureSheet::load(HOJA_FELICITACIONES);
            if (!felicitaciones_.error().empty()) eng::DebugLog::error(felicitaciones_.error());
            hojaLeida_ = true;
        }
        return felicitaciones_.get(segunda);
    }
    // PictureCache refuses names that climb out of the content folder and logs missing ones.
    return eng::PictureCache::instance().get(std::string(CARPETA) + _texto + ".png");
}

}  // namespace zv
