/*
 * Ties the phone app's type to the names its layouts use for the tab objects, the contact
 * template, the pictures and the captions, and makes OpenTab callable by name. Contact names go
 * through SetContactos, which splits one record into two lists.
 */
#include "apps/docs/phone/ComponentesTelefono.h"

#include "apps/docs/phone/TelefonoController.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesTelefono(eng::ComponentRegistry& _registro) {
    using T = TelefonoController;
    // numTabs and currentTab are not offered to layouts: Start counts the pages and OpenTab
    // follows the taps.
    _registro.add<T>()
        .inherit("App")
        .field("tabs", &T::tabs)
        .field("tabContent", &T::tabContent)
        .field("tabView", &T::tabView)
        .field("plantillaContacto", &T::plantillaContacto)
        .field("parentContactos", &T::parentContactos)
        // The names of both languages, from one data file.
        .setter("contactos", &T::SetContactos)
        .field("imgContacto", &T::imgContacto)
        .field("tabLlamadasText", &T::tabLlamadasText)
        .field("tabContactosText", &T::tabContactosText)
        .field("llamadaPapaText", &T::llamadaPapaText)
        .field("llamadaSaraText", &T::llamadaSaraText)
        .field("llamadaPsicoText", &T::llamadaPsicoText)
        .operation("OpenTab", &T::OpenTab);
}

}  // namespace zv
