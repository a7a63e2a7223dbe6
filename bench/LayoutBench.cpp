// What reading screens costs at start-up: the sample screen (every widget, eight included rows,
// pictures already decoded) and a generated screen of 2,000 objects with references and
// bindings.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Button.h"

namespace {

// The generated layout creates this behaviour by its tag, and its attributes and button bindings
// reach the members through the names given in registry().
class Target : public eng::BehaviourOf<Target> {
  public:
    static constexpr const char* kTypeName = "Target";
    std::vector<eng::Object*> rows;
    int taps = 0;
    void Tap(int n) { taps += n; }
};

// Google Benchmark may call a benchmark function several times while it settles the iteration
// count, so the flag keeps the widgets and Target from being registered again on a later call.
eng::ComponentRegistry& registry() {
    static eng::ComponentRegistry r;
    static bool filled = false;
    if (!filled) {
        eng::registerEngineWidgets(r);
        r.add<Target>().field("rows", &Target::rows).operation("Tap", &Target::Tap);
        filled = true;
    }
    return r;
}

// 100 rows of 20 objects: images, texts, and a button bound to the root's controller.
std::string bigLayout() {
    std::ostringstream x;
    // Target sits on the root, which is why the buttons address it as #Big, and its rows reference
    // names List before that object appears in the text.
    x << "<object name=\"Big\">\n  <Canvas/>\n  <Target rows=\"List/*\"/>\n  <object "
         "name=\"List\">\n";
    for (int row = 0; row < 100; ++row) {
        // Row 3 gets pos "0 -300"; with a height of 90 and a step of 100, neighbouring rows stay
        // 10 apart.
        x << "    <object name=\"Row" << row << "\" pos=\"0 " << -row * 100
          << "\" size=\"1000 90\">\n";
        for (int i = 0; i < 18; ++i)
            x << "      <object name=\"Cell" << i << "\" pos=\"" << i * 50
              << " 0\" size=\"40 40\"><Image color=\"#336699\"/></object>\n";
        x << "      <object name=\"Label\"><Text text=\"Fila " << row
          << "\" size=\"32\" align=\"center\"/></object>\n";
        x << "      <object name=\"Go\"><Image/><Button onClick=\"#Big.Tap(" << row
          << ")\"/></object>\n    </object>\n";
    }
    x << "  </object>\n</object>\n";
    return x.str();
}

void BM_LoadSampleScreen(benchmark::State& state) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    eng::LayoutLoader loader(registry());
    // This load runs before the timed loop, so a broken layout is reported instead of measured and
    // first-time work stays out of the figures.
    if (!loader.load("layouts/sample.xml").ok()) return state.SkipWithError("sample.xml fails");
    for (auto _ : state) {
        eng::LayoutResult r = loader.load("layouts/sample.xml");
        benchmark::DoNotOptimize(r.root.get());
    }
}
BENCHMARK(BM_LoadSampleScreen)->Unit(benchmark::kMicrosecond);

void BM_Load2000Objects(benchmark::State& state) {
    const std::string text = bigLayout();
    eng::LayoutLoader loader(registry());
    if (!loader.loadText(text, "big.xml").ok()) return state.SkipWithError("big layout fails");
    for (auto _ : state) {
        // The result dies at the end of each pass, so the time includes destroying the tree as
        // well as building it.
        eng::LayoutResult r = loader.loadText(text, "big.xml");
        benchmark::DoNotOptimize(r.root.get());
    }
    state.SetItemsProcessed(state.iterations() * 2002);
}
BENCHMARK(BM_Load2000Objects)->Unit(benchmark::kMillisecond);

}  // namespace
