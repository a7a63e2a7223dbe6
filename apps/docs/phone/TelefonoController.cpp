/*
 * Runs the phone app's tabs, contact rows and lock clues. Start builds the rows in the run's
 * language, writes the captions and counts the pages; after that OpenTab switches pages by that
 * count and MostrarTab moves the mark. SetContactos has to run before Start, because the rows are
 * made there from the stored lists.
 */
#include "apps/docs/phone/TelefonoController.h"

#include "apps/docs/phone/TelefonoTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

namespace {

// A label the layout left unset is skipped, so the remaining captions are still written.
void Escribir(eng::Text* _texto, const LocalizedText& _valor, int _lang) {
    if (_texto) _texto->setText(_valor[_lang]);
}

}  // namespace

void TelefonoController::SetContactos(const ContactosTelefono& _contactos) {
    contactosES = _contactos.es;
    contactosEN = _contactos.en;
}

bool TelefonoController::EsFantasma(const std::string& _nombre) {
    return _nombre.find("21") != std::string::npos || _nombre.find("31") != std::string::npos;
}

void TelefonoController::Start() {
    // The clue button helps with the lock only.
    if (pistaAppButton)
        pistaAppButton->setActive(!Preferencias::HasKey(KeyTextos::TELEFONO_DESBLOQUEO));
    // Rows are appended and earlier ones are not removed, so a second call would list everybody
    // twice. LanguageTranslation rewrites only the captions, not these rows.
    CrearContactos();
    LanguageTranslation();
    // OpenTab loops up to this count; while it is 0, a tap moves the mark but switches no page.
    numTabs = static_cast<int>(tabContent.size());
    // This turns the starting page on but turns no other page off, so the layout has to start the
    // others hidden.
    if (currentTab >= 0 && currentTab < numTabs && tabContent[static_cast<size_t>(currentTab)])
        tabContent[static_cast<size_t>(currentTab)]->setActive(true);
    MostrarTab();
}

void TelefonoController::LanguageTranslation() {
    Escribir(llamadaPapaText, TelefonoTextos::PAPA, lang);
    Escribir(llamadaSaraText, TelefonoTextos::SARA, lang);
    Escribir(llamadaPsicoText, TelefonoTextos::PSICOLOGA, lang);
    Escribir(tabLlamadasText, TelefonoTextos::LLAMADAS, lang);
    Escribir(tabContactosText, TelefonoTextos::CONTACTOS, lang);
}

void TelefonoController::CrearContactos() {
    static const std::vector<std::string> ninguno;
    // A language index other than 0 or 1 (a damaged save) lists nobody rather than guessing.
    const std::vector<std::string>& nombres =
        lang == 1 ? contactosEN : (lang == 0 ? contactosES : ninguno);
    if (!plantillaContacto || !parentContactos) return;
    for (const std::string& nombre : nombres) {
        std::unique_ptr<eng::Object> copia = plantillaContacto->clone();
        // The copy drops the template's own offset, rotation and scale, so where the template sits
        // in the layout does not affect the rows.
        copia->rect().setAnchoredPosition({0, 0});
        copia->rect().setRotation(0);
        copia->rect().setLocalScale({1, 1});
        // The parent takes ownership here and copia is left empty, so the rest of the loop works
        // through the returned reference.
        eng::Object& fila = parentContactos->addChild(std::move(copia));
        if (eng::Object* texto = fila.child(0))
            if (auto* t = texto->getComponent<eng::Text>()) t->setText(nombre);
        // With fewer than two pictures loaded the row keeps the template's picture, which also
        // keeps index 1 in range.
        if (eng::Object* foto = fila.child(1))
            if (auto* imagen = foto->getComponent<eng::Image>())
                if (imgContacto.size() >= 2)
                    imagen->setSprite(imgContacto[EsFantasma(nombre) ? 1 : 0]);
        // Activated last, so a row made from a hidden template appears with its name and picture
        // already set.
        fila.setActive(true);
    }
}

void TelefonoController::OpenTab() {
    // The position among siblings is used directly as the index into tabs and tabContent, so
    // buttons and pages must keep the same order. A negative position leaves the current tab as it
    // is.
    const int posicion = PosicionTocada();
    if (posicion < 0) return;
    currentTab = posicion;
    if (numTabs > 0)
        for (int i = 0; i < numTabs; ++i)
            if (eng::Object* pagina = tabContent[static_cast<size_t>(i)])
                pagina->setActive(i == currentTab);
    MostrarTab();
}

void TelefonoController::MostrarTab() {
    // The shown tab's button carries the mark under its caption.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i])
            if (eng::Object* marca = tabs[i]->findChild("Marca"))
                marca->setActive(static_cast<int>(i) == currentTab);
}

// adDeseado selects the message: 4 and 5 give the two clues, 6 the password under the solution
// title, and other values show nothing.
void TelefonoController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
    switch (adDeseado) {
        case 4:
            shell->AlertView(Language::PISTA[lang], TelefonoTextos::DESBLOQUEO_PISTA_1[lang]);
            break;
        case 5:
            shell->AlertView(Language::PISTA[lang], TelefonoTextos::DESBLOQUEO_PISTA_2[lang]);
            break;
        case 6:
            shell->AlertView(Language::SOLUCION[lang],
                             TelefonoTextos::DESBLOQUEO_PISTA_SOLUCION[lang]);
            break;
        default:
            break;
    }
}

}  // namespace zv
