/*
 * Fills the grid with the pictures of the run's language at creation, then keeps one photo index
 * that a tap, the arrows and the swipe all change through MostrarFoto. That method checks the
 * index and updates the picture, the counter and the arrows together. OpenFoto opens the preview
 * only when the index was accepted.
 */
#include "apps/media/gallery/GaleriaController.h"

#include <algorithm>

#include "apps/media/gallery/GaleriaTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

void GaleriaController::Awake() {
    App::Awake();
    // The photos are chosen once, for the language of the run.
    numeroImg = static_cast<int>(imagenes.size());
    GestionarImagenesIdioma();
}

const std::vector<std::shared_ptr<eng::Picture>>& GaleriaController::Fotos() const {
    return lang != 0 ? imagenesEN : imagenesES;
}

void GaleriaController::GestionarImagenesIdioma() {
    const auto& miniaturas = lang != 0 ? miniaturasEN : miniaturasES;
    // The choice is made for the whole set: a single miniature is enough for the slots to use
    // miniatures only, so a short miniature list leaves the later slots unset even where full
    // photos exist.
    const auto& fotos = miniaturas.empty() ? Fotos() : miniaturas;
    for (int i = 0; i < numeroImg; ++i) {
        eng::Image* ranura = imagenes[static_cast<size_t>(i)];
        // A slot without its photo stays empty rather than showing another one.
        if (ranura && static_cast<size_t>(i) < fotos.size()) ranura->setSprite(fotos[i]);
    }
}

void GaleriaController::AppEnable() {
    // This only hides the button; without the key it keeps the state it had.
    if (Preferencias::HasKey(KeyTextos::GALERIA_DESBLOQUEO) && pistaAppButton)
        pistaAppButton->setActive(false);
}

void GaleriaController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
    switch (adDeseado) {
        case 4:
            shell->AlertView(Language::PISTA[lang], GaleriaTextos::DESBLOQUEO_PISTA_1[lang]);
            break;
        case 5:
            shell->AlertView(Language::PISTA[lang], GaleriaTextos::DESBLOQUEO_PISTA_2[lang]);
            break;
        case 6:
            shell->AlertView(Language::SOLUCION[lang],
                             GaleriaTextos::DESBLOQUEO_PISTA_SOLUCION[lang]);
            break;
        default:
            break;
    }
}

void GaleriaController::OpenFoto() {
    if (MostrarFoto(PosicionTocada())) OpenPreview();
}

bool GaleriaController::MostrarFoto(int _indice) {
    const auto& fotos = Fotos();
    // With 8 slots and 6 photos the total is 6: index 5 shows "6 / 6" and hides the next arrow,
    // and index 6 is refused.
    const int total = std::min(numeroImg, static_cast<int>(fotos.size()));
    // A refusal leaves `actual` untouched, which lets Siguiente and Anterior ask for a photo past
    // the end without a test of their own.
    if (_indice < 0 || _indice >= total) return false;
    actual = _indice;
    if (foto) foto->setSprite(fotos[static_cast<size_t>(actual)]);
    if (contador) contador->setText(std::to_string(actual + 1) + " / " + std::to_string(total));
    if (anterior) anterior->setActive(actual > 0);
    if (siguiente) siguiente->setActive(actual + 1 < total);
    return true;
}

void GaleriaController::Siguiente() {
    MostrarFoto(actual + 1);
}

void GaleriaController::Anterior() {
    MostrarFoto(actual - 1);
}

}  // namespace zv
