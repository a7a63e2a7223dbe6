#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace eng {
class Image;
class Picture;
}  // namespace eng

namespace zv {

/// A document's preview panel: the picture of the document goes into its image.
class DocumentoGestionImagen : public eng::ComponentOf<DocumentoGestionImagen> {
  public:
    static constexpr const char* kTypeName = "DocumentoGestionImagen";

    eng::Image* imagen = nullptr;

    void SetImagen(std::shared_ptr<eng::Picture> _imagen);
};

}  // namespace zv
