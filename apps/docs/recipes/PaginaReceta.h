#pragma once

#include <memory>
#include <string>

#include "apps/docs/recipes/RecetaItem.h"
#include "engine/core/Behaviour.h"

namespace eng {
class Image;
class Picture;
class Text;
}  // namespace eng

namespace zv {

/// The page of a recipe in one language, written from the recipe's data when it is created: the
/// photo, the title, the introduction and facts, the ingredients by group (names in one column,
/// grams or quantities in the other, line by line) and the numbered steps.
class PaginaReceta : public eng::BehaviourOf<PaginaReceta> {
  public:
    static constexpr const char* kTypeName = "PaginaReceta";

    /// The language of this page (0 Spanish, 1 English).
    int idioma = 0;
    RecetaItem datos;
    /// The recipe's photo, found when the layout is read.
    std::shared_ptr<eng::Picture> imagen;
    eng::Image* foto = nullptr;
    eng::Text* titulo = nullptr;
    eng::Text* entradilla = nullptr;
    eng::Text* datosTxt = nullptr;
    eng::Text* tituloIngredientes = nullptr;
    eng::Text* ingredientes = nullptr;
    eng::Text* cantidades = nullptr;
    eng::Text* tituloPasos = nullptr;
    eng::Text* pasos = nullptr;

    void Awake() override;
};

}  // namespace zv
