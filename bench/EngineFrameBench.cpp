// Per-frame cost of the engine core: a tree of 2,000 objects, 500 behaviours with an Update each,
// and 200 running timed sequences, on the fixed 30 fps clock. Nothing is drawn.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace {

class Ticker : public eng::BehaviourOf<Ticker> {
  public:
    static constexpr const char* kTypeName = "Ticker";
    int ticks = 0;
    void Update() override { ++ticks; }

    eng::Sequence blink(double period) {
        for (;;) {
            co_await eng::Seconds{period};
            object().rect().setRotation(object().rect().rotation() + 1);
        }
    }
};

void BM_EngineFrame(benchmark::State& state) {
    eng::Engine engine;
    std::vector<Ticker*> tickers;
    engine.scenes().registerScene(0, [&tickers](eng::LoadProgress&) {
        auto scene = std::make_unique<eng::Scene>("bench");
        // 40 screens of 50 objects, one behaviour every fourth object.
        int made = 0;
        for (int s = 0; s < 40; ++s) {
            auto& screen = scene->root().createChild("screen" + std::to_string(s));
            for (int i = 0; i < 49; ++i) {
                auto& o = screen.createChild("item" + std::to_string(i));
                if (made++ % 3 == 0 && tickers.size() < 500)
                    tickers.push_back(&o.addComponent<Ticker>());
            }
        }
        return scene;
    });
    engine.scenes().loadScene(0);
    engine.frame();
    for (int i = 0; i < 200; ++i)
        tickers[i]->startSequence(tickers[i]->blink(0.1 + (i % 7) * 0.05));
    for (auto _ : state)
        engine.frame();
    state.counters["objects"] = 2000;
    state.counters["behaviours"] = static_cast<double>(engine.scenes().current()->behaviourCount());
    state.counters["sequences"] = static_cast<double>(engine.sequences().runningCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
