/*
 * Shows the one recipe in the player's language and hands out the login's clues. OpenReceta picks
 * the page and opens the detail view; OnDisable undoes both when the app is hidden.
 */
#include "apps/docs/recipes/RecetasController.h"

#include "apps/docs/recipes/RecetasTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "shell/Language.h"
#include "shell/MobileController.h"

namespace zv {

void RecetasController::Start() {
    LanguageTranslation();
}

void RecetasController::LanguageTranslation() {
    if (recetaTxt) recetaTxt->setText(RecetasTextos::PIZZA_ATUN[lang]);
}

void RecetasController::OnDisable() {
    for (eng::Object* pagina : receta)
        if (pagina) pagina->setActive(false);
    // A detail view left open would come back empty at the next visit.
    if (isPreview) ClosePreview();
}

void RecetasController::OpenReceta() {
    // The pages must be stored in language index order: index 1 shows receta[1] and hides the
    // rest.
    const auto indice = static_cast<std::size_t>(LocalizedText::Indice(lang));
    for (std::size_t i = 0; i < receta.size(); ++i)
        if (receta[i]) receta[i]->setActive(i == indice);
    // Opened after the pages are switched, so the view comes up with the right one.
    OpenPreview();
}

// Clues are 4 and 5, the solution is 6; other values show nothing.
void RecetasController::Pistas() {
    auto* mc = MobileController::controller;
    if (!mc) return;
    switch (adDeseado) {
        case 4:
            mc->AlertView(Language::PISTA[lang], RecetasTextos::DESBLOQUEO_PISTA_1[lang]);
            break;
        case 5:
            mc->AlertView(Language::PISTA[lang], RecetasTextos::DESBLOQUEO_PISTA_2[lang]);
            break;
        case 6:
            mc->AlertView(Language::SOLUCION[lang], RecetasTextos::DESBLOQUEO_PISTA_SOLUCION[lang]);
            break;
        default:
            break;
    }
}

}  // namespace zv
