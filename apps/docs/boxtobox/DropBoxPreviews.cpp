/*
 * Fits the boxes' contents to the player's language as they are created, by showing one object,
 * choosing a picture or writing a note. All three take their index from Idioma.
 */
#include "apps/docs/boxtobox/DropBoxPreviews.h"

#include "apps/docs/boxtobox/DropBoxTextos.h"
#include "engine/core/Object.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/MobileController.h"

namespace zv {

namespace {

size_t Idioma() {
    const ServiciosMovil* shell = MobileController::controller;
    return static_cast<size_t>(LocalizedText::Indice(shell ? shell->language : 0));
}

}  // namespace

void DropBoxPreviewIdiomas::Awake() {
    // An index past the end hides everything: with one object and English (1), nothing is shown.
    for (size_t i = 0; i < objetos.size(); ++i)
        if (objetos[i]) objetos[i]->setActive(i == Idioma());
}

void DropBoxPreviewHTML::Awake() {
    // One picture serves both languages when only one is given.
    if (!image || previewSprite.empty()) return;
    // With one picture and English, min(1, 0) gives 0. The empty check above keeps `size() - 1`
    // from wrapping round.
    image->setSprite(previewSprite[std::min(Idioma(), previewSprite.size() - 1)]);
}

void DropBoxPreviewTicket::Awake() {
    DropBoxPreviewHTML::Awake();
    if (text) text->setText(DropBoxTextos::HACER_CALCULOS[static_cast<int>(Idioma())]);
}

}  // namespace zv
