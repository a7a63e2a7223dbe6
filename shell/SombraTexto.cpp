/*
 * Copies the source's text into its own object's text, writing only when the two differ.
 */
#include "shell/SombraTexto.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace zv {

void SombraTexto::Copiar() {
    eng::Text* propio = object().getComponent<eng::Text>();
    if (!origen || !propio || propio->text() == origen->text()) return;
    propio->setText(origen->text());
}

}  // namespace zv
