/*
 * Writes the place names and addresses in the run's language, then switches between map panels
 * according to currentTab. Awake starts at panel 0, and OpenTab replaces the index with the
 * position of the tapped button. Both finish in MarcarTab, so the marks on the buttons follow the
 * same index as the panels.
 */
#include "apps/media/maps/MapsController.h"

#include "apps/media/maps/MapasTextos.h"
#include "engine/core/Object.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

namespace {

// A control that the layout leaves unset is skipped, so callers need no test of their own.
void Escribir(eng::Text* _texto, const LocalizedText& _valor, int _lang) {
    if (_texto) _texto->setText(_valor[_lang]);
}

}  // namespace

void MapsController::Awake() {
    App::Awake();
    // Decided once: the lock hides the button itself at the moment it is solved.
    if (pistaAppButton)
        pistaAppButton->setActive(!Preferencias::HasKey(KeyTextos::MAPS_DESBLOQUEO));
    LanguageTranslation();
    numTabs = static_cast<int>(tabContent.size());
    currentTab = 0;
    // The other panels are not switched off here; they keep the state the layout gave them until
    // the first OpenTab.
    if (numTabs > 0 && tabContent[0]) tabContent[0]->setActive(true);
    MarcarTab();
}

void MapsController::LanguageTranslation() {
    Escribir(ultimaTxT, MapasTextos::ULTIMA_BUSQUEDA, lang);
    Escribir(casaTxt, MapasTextos::CASA, lang);
    Escribir(universidadTxt, MapasTextos::UNIVERSIDAD, lang);
    Escribir(trabajoTxt, MapasTextos::TRABAJO, lang);
    // The order is that of the panels and is matched with `direcciones` by index, so moving an
    // entry would put an address under the wrong map.
    const LocalizedText* lineas[] = {&MapasTextos::DIRECCION_ULTIMA, &MapasTextos::DIRECCION_CASA,
                                     &MapasTextos::DIRECCION_UNIVERSIDAD,
                                     &MapasTextos::DIRECCION_TRABAJO};
    // Stops at the shorter list: with three controls the fourth address is not written, and a
    // fifth control would keep its own text.
    for (size_t i = 0; i < direcciones.size() && i < std::size(lineas); ++i)
        Escribir(direcciones[i], *lineas[i], lang);
}

void MapsController::OpenTab() {
    const int posicion = PosicionTocada();
    // Without a valid position the current tab stays shown and marked.
    if (posicion < 0) return;
    // The loop below is bounded by numTabs, which was taken in Awake, so tabContent must not
    // shrink after that.
    currentTab = posicion;
    // A button beyond the panels shows none of them.
    for (int i = 0; i < numTabs; ++i)
        if (eng::Object* panel = tabContent[static_cast<size_t>(i)])
            panel->setActive(i == currentTab);
    MarcarTab();
}

void MapsController::MarcarTab() {
    // Buttons without a "Marca" child are passed over. With currentTab 2, the third mark is on and
    // the others are off.
    for (size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i])
            if (eng::Object* marca = tabs[i]->findChild("Marca"))
                marca->setActive(static_cast<int>(i) == currentTab);
}

void MapsController::Pistas() {
    ServiciosMovil* shell = MobileController::controller;
    if (!shell) return;
    switch (adDeseado) {
        case 4:
            shell->AlertView(Language::PISTA[lang], MapasTextos::DESBLOQUEO_PISTA_1[lang]);
            break;
        case 5:
            shell->AlertView(Language::PISTA[lang], MapasTextos::DESBLOQUEO_PISTA_2[lang]);
            break;
        case 6:
            shell->AlertView(Language::SOLUCION[lang],
                             MapasTextos::DESBLOQUEO_PISTA_SOLUCION[lang]);
            break;
        default:
            break;
    }
}

}  // namespace zv
