// Opening the longest chat of the phone: from the tap on its list entry until its last bubble is
// laid out (the replay waits one frame, as the chat app does, then makes every bubble from its
// template and the layout pass sizes each to its text). The chat is lengthened to 100 bubbles
// with played rows, as a long final phase leaves it. Drawing is left out: it is measured by the
// frame benchmarks.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameComponents.h"
#include "apps/chat/DB_Connection.h"
#include "apps/chat/WhatsappController.h"
#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiSystem.h"
#include "shell/Preferencias.h"

namespace {

constexpr int kBubbles = 100;

struct ChatScreen {
    std::string folder;
    eng::Preferences prefs = eng::Preferences::inMemory();
    eng::OffscreenBackend backend{1080, 1920};
    eng::Engine engine;
    eng::UiSystem ui{backend.renderer(), 1080, 1920};
    eng::EventSystem events{ui};
    eng::ComponentRegistry registry;
    zv::WhatsappController* chat = nullptr;
    zv::DB_Connection* db = nullptr;
    eng::Object* julia = nullptr;

    ChatScreen() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zv-chatbench-XXXXXX");
        if (::mkdtemp(pattern.data())) folder = pattern;
        eng::Storage::setFolder(folder);
        eng::Assets::setRoot(ZV_CONTENT_DIR);
        zv::Preferencias::install(&prefs);
        eng::registerEngineWidgets(registry);
        zv::registerGameComponents(registry);
        // Only the input dispatch takes a turn in the frame: no drawing.
        engine.addSystem(events);
        engine.scenes().registerScene(0, [this](eng::LoadProgress&) {
            auto s = std::make_unique<eng::Scene>("chat");
            auto& canvas = s->root().createChild("Canvas");
            canvas.rect().setAnchors({0, 0}, {1, 1});
            canvas.rect().setSizeDelta({0, 0});
            canvas.addComponent<eng::Canvas>();
            canvas.addComponent<eng::CanvasScaler>().setReferenceResolution({1080, 1920});
            db = &canvas.createChild("Historial").addComponent<zv::DB_Connection>();
            eng::LayoutLoader loader(registry);
            eng::LayoutResult screen = loader.load("layouts/apps/chat.xml");
            if (screen.ok())
                canvas.addChild(std::move(screen.root));
            else
                std::fprintf(stderr, "%s\n", screen.errors.report().c_str());
            return s;
        });
        engine.scenes().loadScene(0);
        eng::Scene& scene = *engine.scenes().current();
        chat = scene.root().getComponentInChildren<zv::WhatsappController>(true);
        if (!chat || !db) return;
        chat->bbdd = db;
        const int shown = static_cast<int>(db->ObtenerChat("Julia", 0).size());
        for (int i = shown; i < kBubbles; ++i)
            db->InsertarLinea(i % 2 ? "Vale, nos vemos luego en la plaza." : "¿Dónde estás?",
                              i % 2 ? "OK, see you later in the square." : "Where are you?",
                              "Julia", i % 2);
        chat->object().setActive(true);
        engine.frame();
        julia = scene.root().findDescendant("ChatJulia");
    }

    ~ChatScreen() {
        zv::Preferencias::install(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void tap(eng::Object& o) {
        ui.layout(*engine.scenes().current());
        const eng::Vec2 at = ui.canvasToScreen(o.rect().worldRect().center());
        events.queue({eng::InputEvent::Kind::PointerDown, 0, at, {}});
        events.queue({eng::InputEvent::Kind::PointerUp, 0, at, {}});
    }
};

void BM_OpenLongestChat(benchmark::State& state) {
    ChatScreen s;
    if (!s.chat || !s.julia) {
        state.SkipWithError("the chat screen did not load");
        return;
    }
    size_t bubbles = 0;
    for (auto _ : state) {
        s.tap(*s.julia);
        s.engine.frame();  // the tap: the chat opens and its replay starts
        s.engine.frame();  // the replay makes the bubbles
        s.ui.layout(*s.engine.scenes().current());
        state.PauseTiming();
        bubbles = s.chat->chatParent->childCount();
        s.chat->ClosePreview();
        s.engine.frame();  // the closed chat's bubbles go
        state.ResumeTiming();
    }
    // The typing dots are in the column too.
    state.counters["bubbles"] = static_cast<double>(bubbles) - 1;
}
BENCHMARK(BM_OpenLongestChat)->Unit(benchmark::kMillisecond);

}  // namespace
