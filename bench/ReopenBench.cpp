// Reopening the chat app (the screen with the largest pictures) after its pictures were released
// while it was closed, through the real host at 1080x1920 as on a real clock: pictures decoded in
// the background, frames paced at 30 fps. The time is from the tap until the app is shown whole;
// max_frame_ms is the longest frame's work meanwhile (aim: under 33 ms, no stutter).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "bench/PhoneInProcess.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ReopenReleasedApp(benchmark::State& state) {
    eng::PictureCache& cache = eng::PictureCache::instance();
    const size_t budget = cache.budget();
    double maxFrame = 0, frames = 0, released = 0;
    {
        zvbench::PhoneInProcess phone({});
        cache.setBudget(0);  // whatever is not on screen goes
        cache.setDecodeInBackground(true);
        const auto background = cache.get("images/ui/chat_background.png");
        if (!phone.ok() || !background || !phone.play("tap #IconoWitzapp\nwait 0.5\nkey back\n"))
            return state.SkipWithError("the chat app did not open");
        eng::Object* icon = phone.scene().root().findDescendant("IconoWitzapp");
        for (auto _ : state) {
            // Closed for two seconds: its pictures are released.
            phone.play("wait 2\n");
            released += background->residentBytes() == 0;
            phone.host().ui().layout(phone.scene());
            const eng::Vec2 at =
                phone.host().ui().canvasToScreen(icon->rect().worldRect().center());
            phone.host().events().queue({eng::InputEvent::Kind::PointerDown, 0, at, {}});
            phone.host().events().queue({eng::InputEvent::Kind::PointerUp, 0, at, {}});
            const auto tap = Clock::now();
            auto deadline = tap;
            int n = 0;
            do {
                const auto start = Clock::now();
                phone.host().step();
                const double work = std::chrono::duration<double>(Clock::now() - start).count();
                maxFrame = std::max(maxFrame, work);
                ++n;
                if (phone.host().ui().drewLastFrame()) break;
                deadline += std::chrono::microseconds(33333);
                std::this_thread::sleep_until(deadline);
            } while (n < 60);
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - tap).count());
            frames += n;
            phone.play("key back\n");
        }
    }
    cache.setBudget(budget);
    cache.setDecodeInBackground(false);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["max_frame_ms"] = maxFrame * 1000;
    state.counters["frames_to_show"] = frames / iterations;
    state.counters["released"] = released / iterations;
}
BENCHMARK(BM_ReopenReleasedApp)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
