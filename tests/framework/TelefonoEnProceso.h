#pragma once

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/GameComponents.h"
#include "engine/backend/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/driver/AutomationDriver.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Storage.h"
#include "tests/platform/TempFolder.h"

namespace zvtest {

/// The phone run inside the test process, for what a script cannot read from outside (a pad's
/// angle, the clue position an app was asked for): the real host on the offscreen backend, the
/// real content and the game's component table, played by the real driver. The main scene is
/// built from `layout` (the phone's own, or a test layout of tests/data/), after `sembrar` has
/// written the saved progress the run starts from.
class TelefonoEnProceso {
  public:
    using Sembrar = std::function<void(eng::Preferences&)>;

    /// `giroscopio` is the host's simulated gyroscope; `enVentana` the desktop's window backend
    /// (at its 540 x 960) instead of the offscreen one, for what only a window does (the pinned
    /// second finger).
    explicit TelefonoEnProceso(Sembrar sembrar = nullptr,
                               const std::string& layout = "layouts/main.xml",
                               bool giroscopio = false, bool enVentana = false);
    ~TelefonoEnProceso();

    /// Runs a driver script; gives its answers, one per line.
    std::string Jugar(const std::string& script);

    /// An object of the scene by its path of names ("Movil/Apps/AppGaleria").
    eng::Object* Buscar(const std::string& ruta) const;

    template <class T>
    T* Componente(const std::string& ruta) const {
        eng::Object* o = Buscar(ruta);
        return o ? o->getComponent<T>() : nullptr;
    }

    /// Loads another layout and adds it under the object at `_padre`, as the game adds copies
    /// of templates: a screen that no layout of the phone places.
    eng::Object* Injertar(const std::string& _layout, const std::string& _padre);

    int Fallos() const { return driver_->failures(); }
    const std::string& Errores() const { return errores_; }
    eng::Preferences& Prefs() { return host_->preferences(); }
    eng::Host& Anfitrion() { return *host_; }

  private:
    // Test layouts ("test/x.xml") live beside the tests; everything else is the game's content.
    static std::optional<std::string> Leer(const std::string& name);

    eng::testing::TempFolder folder_;
    std::unique_ptr<eng::Host> host_;
    eng::ComponentRegistry registry_;
    std::ostringstream out_;
    std::unique_ptr<eng::AutomationDriver> driver_;
    std::string errores_;
};

}  // namespace zvtest
