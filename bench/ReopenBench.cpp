// Reopening an app after its pictures were released while it was closed, through the real host
// at 1080x1920 on the real clock, as a player's phone runs: pictures come back in the
// background, a clip's picture not decoded yet is not waited for, frames are paced at 30 fps.
// Each frame's work is timed from the tap until the opening is over (a second); aim: no frame
// over 33 ms, no stutter. BM_ReopenReleasedApp does it for the chat app (the screen with the
// largest pictures) again and again; BM_ReopenEveryReleasedApp for every app of the home screen
// in turn and names the app with the longest frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>

#include "bench/PhoneInProcess.h"
#include "bench/SmokeRun.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiSystem.h"

namespace {

using Clock = std::chrono::steady_clock;

// Closed long enough for the cache to let the app's pictures go: it counts frames (a second and
// a bit without being drawn) rather than seconds, so these frames need not be paced. A player
// looks at the home screen for half a second first; the test command's pass, which only shows
// that every app comes back, leaves that out, and the half second on the home screen after each
// app too (the real clock's waits were most of its time, not its work).
std::string closedLongEnough() {
    return zvbench::smokeRun() ? "key back\nframes 70\n" : "key back\nwait 0.5\nframes 70\n";
}
std::string leaveApp() {
    return zvbench::smokeRun() ? "key back\n" : "key back\nwait 0.5\n";
}

struct Opening {
    double worst = 0;  // seconds of the longest frame's work
    int worstAt = 0;   // which frame after the tap it was (1: the tap's own)
    int shownAt = 0;   // the first frame that drew the app whole
    double shown = 0;  // seconds from the tap until then
};

// Taps the icon and plays the frames of the opening at 30 fps, timing each one's work.
Opening reopen(zvbench::PhoneInProcess& phone, eng::Object& icon, int frames) {
    Opening o;
    phone.tapAt(phone.screenPointOf(icon));
    const auto tap = Clock::now();
    auto due = tap;
    for (int n = 1; n <= frames; ++n) {
        const auto start = Clock::now();
        phone.host().step();
        const double work = std::chrono::duration<double>(Clock::now() - start).count();
        if (work > o.worst) {
            o.worst = work;
            o.worstAt = n;
        }
        if (!o.shownAt && phone.host().ui().drewLastFrame()) {
            o.shownAt = n;
            o.shown = std::chrono::duration<double>(Clock::now() - tap).count();
        }
        due += std::chrono::microseconds(33333);
        std::this_thread::sleep_until(due);
    }
    return o;
}

// A second of frames after the tap; the test command's pass plays the few within which a screen
// must show (it waits at most eight frames for its pictures).
int openingFrames() {
    return zvbench::smokeRun() ? 10 : 30;
}

zvbench::PhoneInProcess::Options onTheRealClock() {
    zvbench::PhoneInProcess::Options o;
    o.realClock = true;
    return o;
}

void BM_ReopenReleasedApp(benchmark::State& state) {
    eng::PictureCache& cache = eng::PictureCache::instance();
    const size_t budget = cache.budget();
    double maxFrame = 0, frames = 0, released = 0;
    {
        zvbench::PhoneInProcess phone(onTheRealClock());
        cache.setBudget(0);  // whatever is not on screen goes
        const auto background = cache.get("images/ui/chat_background.png");
        if (!phone.ok() || !background || !phone.play("tap #IconoWitzapp\nwait 0.5\n"))
            return state.SkipWithError("the chat app did not open");
        eng::Object* icon = phone.scene().root().findDescendant("IconoWitzapp");
        for (auto _ : state) {
            phone.play(closedLongEnough());
            released += background->residentBytes() == 0;
            const Opening o = reopen(phone, *icon, openingFrames());
            if (!o.shownAt) return state.SkipWithError("the chat app was not shown again");
            state.SetIterationTime(o.shown);
            maxFrame = std::max(maxFrame, o.worst);
            frames += o.shownAt;
        }
    }
    cache.setBudget(budget);
    const double iterations = static_cast<double>(state.iterations());
    state.counters["max_frame_ms"] = maxFrame * 1000;
    state.counters["frames_to_show"] = frames / iterations;
    state.counters["released"] = released / iterations;
}
// Five reopenings; the test command's pass reopens it once.
BENCHMARK(BM_ReopenReleasedApp)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(zvbench::smokeRun() ? 1 : 5);

// Every app of the home screen (read from its layout) opened once, closed until its pictures
// were released, and opened again: the longest frame among all of them, the app it was in and
// which frame of its opening (label), and the longest among the apps other than the weather,
// whose opening starts its clip.
void BM_ReopenEveryReleasedApp(benchmark::State& state) {
    eng::PictureCache& cache = eng::PictureCache::instance();
    const size_t budget = cache.budget();
    std::map<std::string, Opening> worst;
    {
        zvbench::PhoneInProcess phone(onTheRealClock());
        if (!phone.ok()) return state.SkipWithError("the phone did not start");
        cache.setBudget(0);
        // ZV_REOPEN_APPS=IconoTiempo,IconoGaleria reopens only those (to profile one).
        const char* only = std::getenv("ZV_REOPEN_APPS");
        for (auto _ : state) {
            for (const std::string& app : zvbench::appIcons()) {
                if (only &&
                    (std::string(",") + only + ",").find("," + app + ",") == std::string::npos)
                    continue;
                if (!phone.play("tap #" + app + "\nwait 0.5\n" + closedLongEnough()))
                    return state.SkipWithError("an app did not open");
                eng::Object* icon = phone.scene().root().findDescendant(app);
                const Opening o = reopen(phone, *icon, openingFrames());
                if (!o.shownAt) return state.SkipWithError(("not shown again: " + app).c_str());
                if (o.worst >= worst[app].worst) worst[app] = o;
                phone.play(leaveApp());
            }
        }
    }
    cache.setBudget(budget);
    std::string worstApp;
    Opening all;
    double others = 0, shown = 0;
    for (const auto& [app, o] : worst) {
        if (o.worst > all.worst) {
            all = o;
            worstApp = app;
        }
        if (app != "IconoTiempo") others = std::max(others, o.worst);
        shown = std::max(shown, o.shown);
    }
    state.counters["max_frame_ms"] = all.worst * 1000;
    state.counters["max_frame_ms_without_weather"] = others * 1000;
    state.counters["max_ms_to_show"] = shown * 1000;
    state.counters["apps"] = static_cast<double>(worst.size());
    char label[96];
    std::snprintf(label, sizeof label, "%s, frame %d after the tap", worstApp.c_str(), all.worstAt);
    state.SetLabel(label);
    // With ZV_REOPEN_BREAKDOWN set, every app's longest frame and when the app was shown.
    if (std::getenv("ZV_REOPEN_BREAKDOWN"))
        for (const auto& [app, o] : worst)
            std::printf("%-20s %5.1f ms at frame %2d, shown at frame %d (%.0f ms)\n", app.c_str(),
                        o.worst * 1000, o.worstAt, o.shownAt, o.shown * 1000);
}
BENCHMARK(BM_ReopenEveryReleasedApp)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
