// Opening the longest chat cold, through the real host at 1080x1920: from the tap on its list
// entry until the frame that shows its last bubble is drawn, on a phone just started (its
// history read from the store, every bubble made from its template, laid out and its text drawn
// for the first time). The chat is lengthened to 100 bubbles, as a long final phase leaves it.
// Aim: 5 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "apps/chat/WhatsappController.h"
#include "bench/PhoneInProcess.h"
#include "bench/SmokeRun.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiSystem.h"

namespace {

constexpr int kBubbles = 100;

void BM_OpenLongestChatCold(benchmark::State& state) {
    size_t bubbles = 0;
    zvbench::PhoneInProcess::Options o;
    o.lengthenChat = "Julia";
    o.chatRows = kBubbles;
    std::unique_ptr<zvbench::PhoneInProcess> made;
    for (auto _ : state) {
        state.PauseTiming();
        // Nothing of an earlier phone is reused: pictures, text caches and the store are new.
        made.reset();
        eng::PictureCache::instance().clear();
        made = std::make_unique<zvbench::PhoneInProcess>(o);
        zvbench::PhoneInProcess& phone = *made;
        auto* chat = phone.ok()
                         ? phone.scene().root().getComponentInChildren<zv::WhatsappController>(true)
                         : nullptr;
        if (!chat || !phone.play("tap #IconoWitzapp\nwait 0.5\n"))
            return state.SkipWithError("the chat app did not open");
        eng::Object* entry = phone.scene().root().findDescendant("ChatJulia");
        if (!entry) return state.SkipWithError("no chat entry");
        const eng::Vec2 at = phone.screenPointOf(*entry);
        state.ResumeTiming();

        phone.tapAt(at);
        // The tap opens the chat; its replay then makes the bubbles; the frame is drawn.
        int frames = 0;
        do {
            phone.host().step();
            bubbles = chat->chatParent ? chat->chatParent->childCount() : 0;
        } while ((bubbles <= kBubbles || !phone.host().ui().drewLastFrame()) && ++frames < 30);
        if (frames >= 30) return state.SkipWithError("the chat did not show its bubbles");
    }
    made.reset();
    // The typing dots are in the column too.
    state.counters["bubbles"] = static_cast<double>(bubbles) - 1;
}
// Ten cold openings; the test command's pass opens it once.
BENCHMARK(BM_OpenLongestChatCold)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(zvbench::smokeRun() ? 1 : 10);

}  // namespace
