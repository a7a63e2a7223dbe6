#pragma once

#include <vector>

#include "apps/framework/App.h"

namespace zv {

/// The owner's recipe site, behind its login: one recipe in the list, whose page of the
/// player's language opens in the detail view. Leaving the app puts every page away, so the next
/// visit starts at the list.
class RecetasController : public eng::ComponentOf<RecetasController, App> {
  public:
    static constexpr const char* kTypeName = "RecetasController";

    /// The recipe's page of each language, by the language index; all hidden in the layout.
    std::vector<eng::Object*> receta;
    /// The recipe's entry in the list.
    eng::Text* recetaTxt = nullptr;

    /// First showing: the recipe's name.
    void Start() override;
    /// Each time hidden: no page stays open.
    void OnDisable() override;

    void LanguageTranslation() override;
    /// The recipe's entry.
    void OpenReceta();
    void Pistas() override;
};

}  // namespace zv
