// Drawing the game's real screens on the offscreen backend: the home screen and an open chat,
// laid out and drawn every frame (as while something on them moves), at the desktop window's
// size and at the phone's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDirty.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "shell/Preferencias.h"

namespace {

struct Phone {
    std::string folder;
    eng::Preferences prefs = eng::Preferences::inMemory();
    eng::OffscreenBackend backend;
    eng::Engine engine;
    eng::UiSystem ui;
    eng::EventSystem events{ui};
    eng::ComponentRegistry registry;
    bool ok = false;

    Phone(int w, int h) : backend(w, h), ui(backend.renderer(), w, h) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zv-screens-XXXXXX");
        if (::mkdtemp(pattern.data())) folder = pattern;
        eng::Storage::setFolder(folder);
        eng::Assets::setRoot(ZV_CONTENT_DIR);
        // A returning player: language chosen, intro seen.
        prefs.setInt("IDIOMA_SELECCIONADO", 0);
        prefs.setInt("ZV2_INIT", 1);
        zv::Preferencias::install(&prefs);
        eng::registerEngineWidgets(registry);
        zv::registerGameComponents(registry);
        engine.addSystem(events);
        engine.addSystem(ui);
        engine.scenes().registerScene(1, [this](eng::LoadProgress&) -> std::unique_ptr<eng::Scene> {
            eng::LayoutLoader loader(registry);
            eng::LayoutResult main = loader.load("layouts/main.xml");
            if (!main.ok()) {
                std::fprintf(stderr, "%s\n", main.errors.report().c_str());
                return nullptr;
            }
            auto s = std::make_unique<eng::Scene>("Movil");
            s->root().addChild(std::move(main.root));
            return s;
        });
        ok = engine.scenes().loadScene(1);
        if (!ok) return;
        engine.frame();
        // Past the lock screen, as both fingers would take it.
        if (eng::Object* lock =
                engine.scenes().current()->root().findDescendant("BloqueoPrincipal"))
            lock->setActive(false);
        engine.frame();
    }
    ~Phone() {
        zv::Preferencias::install(nullptr);
        eng::Storage::useDefaultFolder();
        std::filesystem::remove_all(folder);
    }

    bool tap(const char* name) {
        eng::Object* o = engine.scenes().current()->root().findDescendant(name, true);
        if (!o) return false;
        ui.layout(*engine.scenes().current());
        const eng::Vec2 at = ui.canvasToScreen(o->rect().worldRect().center());
        events.queue({eng::InputEvent::Kind::PointerDown, 0, at, {}});
        events.queue({eng::InputEvent::Kind::PointerUp, 0, at, {}});
        for (int i = 0; i < 45; ++i)
            engine.frame();  // the app opens; a chat replays
        return true;
    }
};

void drawFrames(benchmark::State& state, Phone& phone) {
    for (auto _ : state) {
        phone.ui.forceRedraw();
        eng::FrameDirty::mark();  // laid out again too, as when something moved
        phone.engine.frame();
        phone.backend.present(phone.ui.drewLastFrame());
    }
}

void BM_HomeScreenFrame(benchmark::State& state) {
    Phone phone(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!phone.ok) return state.SkipWithError("the main scene did not load");
    drawFrames(state, phone);
}
BENCHMARK(BM_HomeScreenFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_OpenChatFrame(benchmark::State& state) {
    Phone phone(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    if (!phone.ok) return state.SkipWithError("the main scene did not load");
    if (!phone.tap("IconoWitzapp") || !phone.tap("ChatJulia"))
        return state.SkipWithError("the chat did not open");
    drawFrames(state, phone);
}
BENCHMARK(BM_OpenChatFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

}  // namespace
