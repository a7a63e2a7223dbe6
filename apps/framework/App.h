#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Types.h"
#include "engine/render/Picture.h"
#include "shell/LocalizedText.h"

namespace eng {
class Object;
class Text;
}  // namespace eng

namespace zv {

class AlertViewClues;

/// The common frame of every app screen of the phone: a top bar in the app's colour with its
/// name, a colour for the phone's status bar while the app is open, a main view and a detail
/// view, a back button that closes the keyboard, then the detail view, and otherwise leaves the
/// app, and a clue button that opens the shared clue panel.
///
/// Screens that derive from it and need creation work of their own call `App::Awake()` first.
/// The clue button asks for the lock's clues (kind "desbloqueo", positions 4 to 6) while the
/// app's lock overlay is shown, and for the app's game clues ("juego", 1 to 3) otherwise; each
/// app answers a position in its own `Pistas`.
class App : public eng::BehaviourOf<App> {
  public:
    static constexpr const char* kTypeName = "App";

    /// The app's icon, for the banner when it speaks for the app.
    std::shared_ptr<eng::Picture> logo;
    LocalizedText appName{"", ""};
    /// The phone's status bar colour while the app is shown.
    eng::Color barTopColor{0, 0, 0, 0};
    /// The colour of the app's own top bar.
    eng::Color barColor{255, 255, 255, 255};
    /// The app's own top bar (an image).
    eng::Object* top = nullptr;
    /// The clue button; locks and apps hide it once the puzzle it helps with is solved.
    eng::Object* pistaAppButton = nullptr;
    int lang = 0;
    eng::Object* mainScreen = nullptr;
    eng::Object* previewScreen = nullptr;
    /// True while the detail view is open; apps with detail views of their own set it too.
    bool isPreview = false;
    /// The app's lock overlay, for apps that have one.
    eng::Object* bloqueoPanel = nullptr;
    /// The clue position last asked for.
    int adDeseado = 0;
    /// The app's title in its top bar.
    eng::Text* barName = nullptr;

    App() = default;
    App(const App&) = default;

    /// Creation: the language, then the title.
    void Awake() override;
    /// Each time shown: the bar colours, then AppEnable.
    void OnEnable() override;

    // The app's hooks, in this order.
    /// Run every time the app is shown.
    virtual void AppEnable() {}
    /// Puts the app's own texts in the current language; each app calls it when first shown.
    virtual void LanguageTranslation() {}
    /// Work done when the player leaves the app entirely: by default every alert and the clue
    /// panel are hidden.
    virtual void TareasExtraCompletamenteApp();
    /// Leaves the detail view.
    virtual void ClosePreview();
    /// A clue request: remembers the position and shows that clue at once.
    virtual void MostrarAnuncioBonificado(int _posicion);
    /// Shows the clue for `adDeseado`; a position the app does not handle shows nothing.
    virtual void Pistas() {}
    /// Opens the clue panel for "juego" or "desbloqueo"; any other kind only shows the panel
    /// with the actions it already holds.
    virtual void OpenPanelPistas(std::string _tipoPista);

    /// The clue button.
    void OnClickPanelPistas();
    /// The back button (and the phone's back key while the app is open).
    void BackButton();
    void OpenPreview();
    std::string GetAppName(int _lang) const { return appName[_lang]; }
    std::shared_ptr<eng::Picture> GetAppLogo() const { return logo; }
    eng::Object* GetMainScreen() const { return mainScreen; }
    eng::Object* GetPreviewScreen() const { return previewScreen; }

    /// The shell's clue panel, or null while there is none.
    static AlertViewClues* PanelPistas();

    /// The control the player just tapped (the selected one), or null.
    static eng::Object* Tocado();
    /// Its position among its siblings, -1 when there is none: lists and tab bars whose
    /// buttons are their only children read their item from it.
    static int PosicionTocada();

  private:
    void EscucharTeclaAtras();
};

}  // namespace zv
