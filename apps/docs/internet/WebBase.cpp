/*
 * Takes the page's language from the shell on Awake; without a shell, lang keeps the value it had.
 */
#include "apps/docs/internet/WebBase.h"

#include "engine/ui/Text.h"
#include "shell/MobileController.h"

namespace zv {

void WebBase::Awake() {
    if (auto* mc = MobileController::controller) lang = mc->language;
}

void WebBase::Escribir(eng::Text* _texto, const LocalizedText& _valor) const {
    if (_texto) _texto->setText(_valor[lang]);
}

}  // namespace zv
