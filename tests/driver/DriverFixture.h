/*
 * Sets up a small game that the automation driver can play without a window. DriverFixture wires
 * renderer, engine, input, preferences and driver together and loads the layout a test names;
 * registerDriverScreen makes Pad and Counter available to that layout. Script commands reach the
 * components as pointer and key events, and their effects can be read from the objects, the
 * preferences or the driver's replies. Counter::prefs, the text services and the asset root are
 * shared by the whole process, so only one fixture may exist at a time.
 */
#pragma once

#include <SDL_image.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/driver/AutomationDriver.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/text/TextServices.h"
#include "tests/layout/LayoutFixture.h"
#include "tests/platform/TempFolder.h"

namespace zvtest {

// A pad that knows whether a finger holds it.
class Pad : public eng::ComponentOf<Pad>,
            public eng::PointerDownHandler,
            public eng::PointerUpHandler {
  public:
    static constexpr const char* kTypeName = "Pad";
    bool held = false;
    void onPointerDown(const eng::PointerEvent&) override { held = true; }
    void onPointerUp(const eng::PointerEvent&) override { held = false; }
};

// The driver screen's controller: counts taps, opens when both pads are held, keeps what is typed
// and shows a notice one second after it is asked to. Progress goes to the preferences.
class Counter : public eng::BehaviourOf<Counter> {
  public:
    static constexpr const char* kTypeName = "Counter";
    // Static because the registry creates the component and passes it no store; it has to be set
    // before Add or Update writes progress.
    static inline eng::Preferences* prefs = nullptr;

    eng::Text* label = nullptr;
    eng::Object* unlocked = nullptr;
    eng::Object* later = nullptr;
    eng::Object* cover = nullptr;
    eng::InputField* field = nullptr;
    std::vector<Pad*> pads;
    int count = 0;

    void Add() {
        ++count;
        label->setText(std::to_string(count));
        prefs->setInt("COUNT", count);
    }
    void Later() { startSequence(ShowLater(later, cover)); }
    void Update() override {
        // Both pads must be down during the same Update. The activeSelf check makes this happen
        // once: letting go does not close it again, and OPENED is not rewritten on every frame.
        if (pads.size() == 2 && pads[0]->held && pads[1]->held && !unlocked->activeSelf()) {
            unlocked->setActive(true);
            prefs->setInt("OPENED", 1);
        }
        // Writes only when the text differs from the stored one, so an idle field does not touch
        // the store on each frame. An empty field is skipped, which leaves the last text typed in
        // place.
        if (field && !field->text().empty() && prefs->getString("TYPED") != field->text())
            prefs->setString("TYPED", field->text());
    }

  private:
    eng::Sequence ShowLater(eng::Object* notice, eng::Object* over) {
        eng::Seconds second{1.0};
        co_await second;
        notice->setActive(true);
        over->setActive(true);
    }
};

inline void registerDriverScreen(eng::ComponentRegistry& r) {
    r.add<Pad>();
    r.add<Counter>()
        .field("label", &Counter::label)
        .field("unlocked", &Counter::unlocked)
        .field("later", &Counter::later)
        .field("cover", &Counter::cover)
        .field("field", &Counter::field)
        .field("pads", &Counter::pads)
        .operation("Add", &Counter::Add)
        .operation("Later", &Counter::Later);
}

// A host as the game's offscreen run has one: the real renderer on a surface, the fixed clock,
// the UI and input systems, a preferences store in a temporary folder, and the driver.
struct DriverFixture {
    // The order of the members matters, as they are destroyed in reverse: the preferences go
    // before the folder they live in, and the driver before the stream, systems and engine it was
    // given.
    eng::testing::TempFolder folder;
    eng::OffscreenBackend backend{1080, 1920};
    eng::Engine engine;
    eng::UiSystem ui{backend.renderer(), 1080, 1920};
    eng::EventSystem events{ui};
    eng::Preferences prefs = eng::Preferences::open(folder.path());
    std::unique_ptr<eng::TextServices> text;
    eng::ComponentRegistry registry;
    std::ostringstream out;
    std::unique_ptr<eng::AutomationDriver> driver;
    eng::LayoutErrors errors;
    int framesRun = 0;

    explicit DriverFixture(const std::string& layout) {
        eng::Assets::setRoot(ZV_CONTENT_DIR);
        text = std::make_unique<eng::TextServices>(ZV_CONTENT_DIR);
        eng::Text::setServices(text.get());
        Counter::prefs = &prefs;
        eng::registerEngineWidgets(registry);
        registerDriverScreen(registry);
        engine.addSystem(events);
        engine.addSystem(ui);
        // Takes its own copy of the layout name, since the callback stays registered after the
        // constructor has returned. It also keeps `this`, so the fixture must not be moved.
        engine.scenes().registerScene(0, [this, layout](eng::LoadProgress&) {
            auto scene = std::make_unique<eng::Scene>("driver");
            eng::LayoutLoader loader(registry, [](const std::string& name) {
                return readFile(std::string(ZV_TEST_DATA_DIR) + "/" + name);
            });
            eng::LayoutResult r = loader.load(layout);
            // Kept for the tests to check first: a layout that gives no root leaves the scene
            // without its objects.
            errors = r.errors;
            if (r.root) scene->root().addChild(std::move(r.root));
            return scene;
        });
        engine.scenes().loadScene(0);
        driver = std::make_unique<eng::AutomationDriver>(
            eng::AutomationDriver::Parts{engine, ui, events, prefs,
                                         [this] {
                                             // Counts just the frames the driver asks for; the
                                             // constructor runs none. Returning false once quit is
                                             // requested is how the driver learns that the game
                                             // has ended.
                                             ++framesRun;
                                             engine.frame();
                                             return !engine.quitRequested();
                                         },
                                         backend.renderer()},
            out);
    }
    ~DriverFixture() {
        // The scene goes first, while the text services and preferences its components use still
        // exist. The shared pointers are then cleared so that they do not outlive this fixture.
        engine.scenes().clear();
        eng::Text::setServices(nullptr);
        Counter::prefs = nullptr;
    }

    // May be called several times: the driver, its replies in `out` and the state of the game
    // carry over from one script to the next.
    int run(const std::string& script) {
        std::istringstream in(script);
        return driver->runScript(in);
    }
};

}  // namespace zvtest
