#pragma once

#include <memory>
#include <string>

#include "engine/render/PictureSheet.h"

namespace eng {
class Picture;
}

namespace zv {

/// The pictures that the chats show. A picture row names either a picture of the chat picture
/// folder ("pumuky") or, after the word "felicitaciones" and a space, one greeting card of the
/// card sheet ("felicitaciones cumple").
class ImagenesChat {
  public:
    static constexpr const char* CARPETA = "images/Whatsapp_Imagenes/";
    static constexpr const char* HOJA_FELICITACIONES =
        "images/Whatsapp_Imagenes/felicitaciones.sheet.xml";

    /// The picture a row's text names; null (logged) when there is none of that name.
    std::shared_ptr<eng::Picture> Imagen(const std::string& _texto);

  private:
    eng::PictureSheet felicitaciones_;
    bool hojaLeida_ = false;
};

}  // namespace zv
