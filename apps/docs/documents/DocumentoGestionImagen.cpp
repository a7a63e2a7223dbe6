/*
 * Hands a document's picture to the panel's image, or does nothing without an image.
 */
#include "apps/docs/documents/DocumentoGestionImagen.h"

#include "engine/render/Picture.h"
#include "engine/ui/Image.h"

namespace zv {

void DocumentoGestionImagen::SetImagen(std::shared_ptr<eng::Picture> _imagen) {
    if (imagen) imagen->setSprite(std::move(_imagen));
}

}  // namespace zv
