#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/docs/phone/ContactosTelefono.h"
#include "apps/framework/App.h"

namespace eng {
class Object;
class Picture;
class Text;
}  // namespace eng

namespace zv {

/// The phone app: the owner's call log and his contacts, in two tabs, behind its lock. The
/// contact rows are made at the first showing from the names of the run's language; a name that
/// holds "21" or "31" (a row with no real name, only line numbers) gets the ghost picture.
class TelefonoController : public eng::ComponentOf<TelefonoController, App> {
  public:
    static constexpr const char* kTypeName = "TelefonoController";

    /// The tab buttons; the shown one is marked by its child "Marca".
    std::vector<eng::Object*> tabs;
    /// The tab pages (0 calls, 1 contacts), indexed like the tab buttons.
    std::vector<eng::Object*> tabContent;
    eng::Object* tabView = nullptr;
    int numTabs = 0;
    int currentTab = 0;
    /// Copied once per contact: child 0 is the name, child 1 the picture.
    eng::Object* plantillaContacto = nullptr;
    eng::Object* parentContactos = nullptr;
    std::vector<std::string> contactosES;
    std::vector<std::string> contactosEN;
    /// 0: an ordinary contact; 1: a name holding "21" or "31".
    std::vector<std::shared_ptr<eng::Picture>> imgContacto;
    eng::Text* tabLlamadasText = nullptr;
    eng::Text* tabContactosText = nullptr;
    eng::Text* llamadaPapaText = nullptr;
    eng::Text* llamadaSaraText = nullptr;
    eng::Text* llamadaPsicoText = nullptr;

    /// The names as authored in the data file, for both languages.
    void SetContactos(const ContactosTelefono& _contactos);

    void Start() override;
    void LanguageTranslation() override;
    void Pistas() override;

    /// A tab button (the selected control; its position among its siblings is the tab).
    void OpenTab();
    void CrearContactos();

    /// True when a contact name gets the second picture.
    static bool EsFantasma(const std::string& _nombre);

  private:
    void MostrarTab();
};

}  // namespace zv
