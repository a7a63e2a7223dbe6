// Update and render of a busy screen (300 objects, 60 of them texts) on the offscreen backend, at
// the desktop window's size and at the phone's; and the cost of a frame in which nothing changed.
#include <benchmark/benchmark.h>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameDirty.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

// Builds the test scene in its constructor, ready to be stepped by the benchmarks. The members'
// order matters: ui is constructed from backend's renderer and events from ui. The scene loader
// captures this, so a Screen must stay where it was built.
struct Screen {
    eng::OffscreenBackend backend;
    eng::Engine engine;
    eng::UiSystem ui;
    eng::EventSystem events{ui};
    // Null until the scene loader has run.
    eng::Object* moving = nullptr;

    Screen(int w, int h) : backend(w, h), ui(backend.renderer(), w, h) {
        eng::Assets::setRoot(ZV_CONTENT_DIR);
        engine.addSystem(events);
        engine.addSystem(ui);
        engine.scenes().registerScene(0, [this](eng::LoadProgress&) {
            auto s = std::make_unique<eng::Scene>("bench");
            auto& canvas = s->root().createChild("Canvas");
            canvas.addComponent<eng::Canvas>();
            canvas.addComponent<eng::CanvasScaler>();
            auto& bg = canvas.createChild("Wallpaper");
            bg.rect().setAnchors({0, 0}, {1, 1});
            bg.rect().setSizeDelta({0, 0});
            bg.addComponent<eng::Image>().setSpriteByName("images/ui/wallpaper.png");
            // 20 rows of an icon, a label and a few decorations: 300 objects, 60 texts.
            for (int i = 0; i < 60; ++i) {
                // Sixty cells of five objects each make the 300; the canvas and wallpaper come on
                // top.
                auto& cell = canvas.createChild("cell" + std::to_string(i));
                cell.rect().setAnchors({0, 0}, {0, 0});
                cell.rect().setPivot({0, 0});
                // Four cells to a row: i = 59 gives column 3, row 14, so (820, 1760), and its
                // 240x110 box ends at (1060, 1870), inside 1080x1920.
                cell.rect().setAnchoredPosition({static_cast<float>(40 + (i % 4) * 260),
                                                 static_cast<float>(80 + (i / 4) * 120)});
                cell.rect().setSizeDelta({240, 110});
                cell.addComponent<eng::Image>().setColor({30, 30, 40, 200});
                auto& icon = cell.createChild("icon");
                icon.rect().setSizeDelta({90, 90});
                icon.addComponent<eng::Image>().setSpriteByName("images/icons/witzapp.png");
                auto& label = cell.createChild("label");
                label.rect().setAnchors({0, 0}, {1, 0.4f});
                label.rect().setSizeDelta({0, 0});
                auto& t = label.addComponent<eng::Text>();
                // The number makes every label's string different, and the tag gives each one a
                // bold run.
                t.setText("Etiqueta <b>" + std::to_string(i) + "</b>");
                t.setFontSize(30);
                t.setColor({255, 255, 255, 255});
                // The two dots get no sprite, colour or size here, so the defaults apply.
                cell.createChild("dot1").addComponent<eng::Image>();
                cell.createChild("dot2").addComponent<eng::Image>();
            }
            // Child 0 is the wallpaper, so this is cell0.
            moving = canvas.child(1);
            return s;
        });
        engine.scenes().loadScene(0);
        // Played here, outside the timed loops, to keep the first frame's cost out of the figures.
        engine.frame();
    }
};

void BM_BusyScreenFrame(benchmark::State& state) {
    Screen s(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    float x = 0;
    for (auto _ : state) {
        // Something moves every frame, so every frame is laid out and drawn.
        x = x > 100 ? 0 : x + 1;
        // x runs from 1 to 101, then restarts at 0, so consecutive frames never share a position.
        // (40, 80) is where cell0 was laid out.
        s.moving->rect().setAnchoredPosition({40 + x, 80});
        s.engine.frame();
        s.backend.present(s.ui.drewLastFrame());
    }
}
BENCHMARK(BM_BusyScreenFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    Screen s(540, 960);
    // One more untimed frame before the count is read, with nothing altered since the
    // constructor's.
    s.engine.frame();
    const auto presentedBefore = s.backend.presentedFrames();
    for (auto _ : state) {
        s.engine.frame();
        s.backend.present(s.ui.drewLastFrame());
    }
    // A total over the whole timed loop, not a per-frame average.
    state.counters["presented"] =
        static_cast<double>(s.backend.presentedFrames() - presentedBefore);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
