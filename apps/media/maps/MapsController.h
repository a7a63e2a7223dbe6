#pragma once

#include <string>
#include <vector>

#include "apps/framework/App.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace zv {

/// The maps app: four saved places (the last search, home, university, work), each a map panel
/// shown by its tab, behind the lock whose answer is a place. Solving the lock starts the
/// low-battery notice and opens the way to the settings.
class MapsController : public eng::ComponentOf<MapsController, App> {
  public:
    static constexpr const char* kTypeName = "MapsController";

    /// The map panels, in the order of their tab buttons.
    std::vector<eng::Object*> tabContent;
    int numTabs = 0;
    int currentTab = 0;
    eng::Text* ultimaTxT = nullptr;
    eng::Text* casaTxt = nullptr;
    eng::Text* universidadTxt = nullptr;
    eng::Text* trabajoTxt = nullptr;
    /// The tab buttons; the shown one is marked by its child "Marca".
    std::vector<eng::Object*> tabs;
    /// Each panel's address line, in the order of the panels.
    std::vector<eng::Text*> direcciones;

    void Awake() override;
    void LanguageTranslation() override;
    void Pistas() override;

    /// A tab button (the selected control; its position among its siblings is the tab).
    void OpenTab();

  private:
    void MarcarTab();
};

}  // namespace zv
