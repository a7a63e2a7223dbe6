// Reopening the chat app (the screen with the largest pictures) after its pictures were released
// while it was closed, through the real host at 1080x1920 as on a real clock: pictures decoded in
// the background, frames paced at 30 fps. The time is from the tap until the app is shown whole;
// max_frame_ms is the longest frame's work meanwhile (aim: under 33 ms, no stutter). The same for
// every app of the home screen in turn gives the worst frame of all and the app it was in.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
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
            phone.tapAt(phone.screenPointOf(*icon));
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

// Every app of the home screen (read from its layout) reopened the same way once its pictures
// were released: the longest frame's work among all of them and the app it was in (label), and
// the longest among the apps other than the weather, whose opening frame waits for its clip's
// first picture (the video decoder's, measured by the media benchmarks).
void BM_ReopenEveryReleasedApp(benchmark::State& state) {
    eng::PictureCache& cache = eng::PictureCache::instance();
    const size_t budget = cache.budget();
    std::map<std::string, double> worst;
    {
        zvbench::PhoneInProcess phone({});
        if (!phone.ok()) return state.SkipWithError("the phone did not start");
        cache.setBudget(0);
        cache.setDecodeInBackground(true);
        for (auto _ : state) {
            for (const std::string& app : zvbench::appIcons()) {
                // Opened once, then closed for two seconds: its pictures are released.
                if (!phone.play("tap #" + app + "\nwait 0.5\nkey back\nwait 2\n"))
                    return state.SkipWithError("an app did not open");
                eng::Object* icon = phone.scene().root().findDescendant(app);
                phone.tapAt(phone.screenPointOf(*icon));
                auto deadline = Clock::now();
                for (int n = 0; n < 60; ++n) {
                    const auto start = Clock::now();
                    phone.host().step();
                    worst[app] = std::max(
                        worst[app], std::chrono::duration<double>(Clock::now() - start).count());
                    if (phone.host().ui().drewLastFrame()) break;
                    deadline += std::chrono::microseconds(33333);
                    std::this_thread::sleep_until(deadline);
                }
                phone.play("key back\n");
            }
        }
    }
    cache.setBudget(budget);
    cache.setDecodeInBackground(false);
    std::string worstApp;
    double all = 0, pictures = 0;
    for (const auto& [app, seconds] : worst) {
        if (seconds > all) {
            all = seconds;
            worstApp = app;
        }
        if (app != "IconoTiempo") pictures = std::max(pictures, seconds);
    }
    state.counters["max_frame_ms"] = all * 1000;
    state.counters["max_frame_ms_without_weather"] = pictures * 1000;
    state.counters["apps"] = static_cast<double>(worst.size());
    state.SetLabel(worstApp);
    // With ZV_REOPEN_BREAKDOWN set, every app's longest frame.
    if (std::getenv("ZV_REOPEN_BREAKDOWN"))
        for (const auto& [app, seconds] : worst)
            std::printf("%-20s %.1f ms\n", app.c_str(), seconds * 1000);
}
BENCHMARK(BM_ReopenEveryReleasedApp)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
