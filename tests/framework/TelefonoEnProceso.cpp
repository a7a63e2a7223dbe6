/*
 * Builds a whole phone inside the test process, so a test can drive it by script and also reach
 * its objects directly. The constructor loads the scene and takes one step; afterwards Jugar feeds
 * the driver, while Buscar and Injertar work on the current scene's tree. Layouts are read through
 * Leer, and their load errors gather in errores_.
 */
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {

// Out of line, so that the test files that play a phone in process do not each generate the
// host's and the loader's code again.
TelefonoEnProceso::TelefonoEnProceso(Sembrar sembrar, const std::string& layout, bool giroscopio,
                                     bool enVentana) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    host_ = std::make_unique<eng::Host>(
        enVentana ? eng::Host::Options{false, 540, 960, folder_.path(), giroscopio}
                  : eng::Host::Options{true, 1080, 1920, folder_.path(), giroscopio});
    eng::registerEngineWidgets(registry_);
    zv::registerGameComponents(registry_);
    // Seeded before the scene is loaded, so its components start from this progress.
    if (sembrar) {
        sembrar(host_->preferences());
        host_->preferences().save();
    }
    // Captures its own copy of layout, so it does not depend on the constructor's argument. A
    // layout without a root still gives a scene, with nothing in it.
    host_->engine().scenes().registerScene(1, [this, layout](eng::LoadProgress&) {
        auto scene = std::make_unique<eng::Scene>("telefono");
        eng::LayoutLoader loader(registry_, &TelefonoEnProceso::Leer);
        eng::LayoutResult r = loader.load(layout);
        errores_ = r.errors.report();
        if (r.root) scene->root().addChild(std::move(r.root));
        return scene;
    });
    host_->engine().scenes().loadScene(1);
    driver_ = std::make_unique<eng::AutomationDriver>(
        eng::AutomationDriver::Parts{host_->engine(), host_->ui(), host_->events(),
                                     host_->preferences(), [this] { return host_->step(); },
                                     host_->backend().renderer()},
        out_);
    host_->step();
}

TelefonoEnProceso::~TelefonoEnProceso() {
    // The driver works on the host's parts, so it goes first.
    driver_.reset();
    host_.reset();
    eng::Storage::useDefaultFolder();
}

std::string TelefonoEnProceso::Jugar(const std::string& script) {
    // Drops the output of earlier scripts: each call returns its own lines.
    out_.str("");
    std::istringstream in(script);
    driver_->runScript(in);
    return out_.str();
}

eng::Object* TelefonoEnProceso::Buscar(const std::string& ruta) const {
    eng::Scene* scene = host_->engine().scenes().current();
    return scene ? scene->root().findPath(ruta) : nullptr;
}

eng::Object* TelefonoEnProceso::Injertar(const std::string& _layout, const std::string& _padre) {
    eng::LayoutLoader loader(registry_, &TelefonoEnProceso::Leer);
    eng::LayoutResult r = loader.load(_layout);
    // Appended, so the first layout's errors stay. A missing parent returns nullptr too, but adds
    // no error here.
    errores_ += r.errors.report();
    eng::Object* padre = Buscar(_padre);
    if (!r.root || !padre) return nullptr;
    return &padre->addChild(std::move(r.root));
}

std::optional<std::string> TelefonoEnProceso::Leer(const std::string& name) {
    // "test/camara.xml" loses its five-character prefix and is read from framework/camara.xml
    // under the test data; other names come from the game's content.
    const bool deTest = name.rfind("test/", 0) == 0;
    const std::string ruta = deTest ? std::string(ZV_TEST_DATA_DIR) + "/framework/" + name.substr(5)
                                    : std::string(ZV_CONTENT_DIR) + "/" + name;
    std::ifstream in(ruta, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace zvtest
