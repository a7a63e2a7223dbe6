// The media screens on the offscreen backend with the software renderer, whole frames as the
// host runs them: the weather clip playing (decode on its worker, upload and draw of each new
// picture), and the camera screen with a live feed (a video file standing in for the camera)
// looking where the most virtual screens of the puzzle are in view, turning a little every
// frame as a hand does. At the desktop window's size and at the phone's.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>

#include "app/GameComponents.h"
#include "bench/GameProcess.h"
#include "bench/SmokeRun.h"
#include "engine/backend/Host.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/driver/AutomationDriver.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/CameraFeed.h"
#include "engine/platform/Gyroscope.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Storage.h"
#include "tests/platform/TempFolder.h"

namespace {

// The phone in this process on the real host, a returning player past the lock screen.
struct Phone {
    std::string folder;
    std::unique_ptr<eng::Host> host;
    eng::ComponentRegistry registry;
    std::ostringstream out;
    std::unique_ptr<eng::AutomationDriver> driver;

    Phone(int w, int h, bool gyro) {
        std::string pattern = (std::filesystem::temp_directory_path() / "zv-media-XXXXXX");
        if (::mkdtemp(pattern.data())) folder = pattern;
        eng::Assets::setRoot(ZV_CONTENT_DIR);
        host = std::make_unique<eng::Host>(eng::Host::Options{true, w, h, folder, gyro});
        eng::registerEngineWidgets(registry);
        zv::registerGameComponents(registry);
        host->preferences().setInt("IDIOMA_SELECCIONADO", 0);
        host->preferences().setInt("ZV2_INIT", 1);
        host->preferences().setInt("DROPBOX_BLOQUEADO2", 1);
        host->engine().scenes().registerScene(1, [this](eng::LoadProgress&) {
            eng::LayoutLoader loader(registry);
            eng::LayoutResult r = loader.load("layouts/main.xml");
            if (!r.root) std::fprintf(stderr, "%s\n", r.errors.report().c_str());
            auto s = std::make_unique<eng::Scene>("Movil");
            if (r.root) s->root().addChild(std::move(r.root));
            return s;
        });
        host->engine().scenes().loadScene(1);
        driver = std::make_unique<eng::AutomationDriver>(
            eng::AutomationDriver::Parts{host->engine(), host->ui(), host->events(),
                                         host->preferences(), [this] { return host->step(); },
                                         host->backend().renderer()},
            out);
        host->step();
        play("down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n");
    }
    ~Phone() {
        driver.reset();
        host.reset();
        eng::Storage::useDefaultFolder();
        std::filesystem::remove_all(folder);
    }
    void play(const std::string& script) {
        std::istringstream in(script);
        driver->runScript(in);
    }
    int screensInView() {
        int n = 0;
        eng::Object* p = host->engine().scenes().current()->root().findDescendant("CamPantallas");
        for (size_t i = 0; p && i < p->childCount(); ++i)
            if (p->child(i)->childCount() && p->child(i)->child(0)->activeInHierarchy()) ++n;
        return n;
    }
};

void BM_WeatherClipFrame(benchmark::State& state) {
    Phone phone(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
    phone.play("tap #IconoTiempo\nwait 0.2\n");
    long frames = 0;
    for (auto _ : state) {
        phone.host->step();
        // The clip lasts 8.8 s: before it ends (and its alert covers it), open it again.
        if (++frames % 240 == 0) {
            state.PauseTiming();
            phone.play(
                "key back\nwait 0.1\ntap Movil/Alertas/AlertView/Aceptar\n"
                "tap #IconoTiempo\nwait 0.2\n");
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_WeatherClipFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// What a playing clip costs in memory, as the system counts it: the peak resident set of a game
// that opens the weather app (mobile data off) and plays its clip for two seconds, drawn, less
// that of the same game that opens the app and quits before the clip starts.
void BM_WeatherClipMemory(benchmark::State& state) {
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    auto peakMB = [&size](const std::string& script) {
        eng::testing::TempFolder folder;
        const std::string data = folder.file("datos");
        eng::Preferences prefs = eng::Preferences::open(data);
        prefs.setInt("IDIOMA_SELECCIONADO", 0);
        prefs.setInt("ZV2_INIT", 1);
        prefs.save();
        folder.write("s.script",
                     "waitscene 1\ndown 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\n"
                     "up 0\nup 1\nwait 0.5\ndraw\ntap #IconoTiempo\ndraw\n" +
                         script + "quit\n");
        const zvbench::ProcessRun run =
            zvbench::runProcess(ZV_GAME_BINARY,
                                {"--offscreen", "--size", size, "--data-dir", data, "--script",
                                 folder.file("s.script")},
                                {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        return run.exitedCleanly ? run.peakBytes / 1e6 : -1.0;
    };
    double screen = 0, playing = 0;
    for (auto _ : state) {
        // The test command's pass only shows that the clip still plays: the game that quits
        // before it would run nothing the other has not.
        if (!zvbench::smokeRun()) screen = peakMB("");
        playing = peakMB("wait 1\ndraw\nwait 1\ndraw\n");
    }
    if (screen < 0 || playing < 0) return state.SkipWithError("the game did not run");
    state.counters["playing_MB"] = playing;
    if (zvbench::smokeRun()) return;
    state.counters["screen_MB"] = screen;
    state.counters["clip_MB"] = playing - screen;
}
BENCHMARK(BM_WeatherClipMemory)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

struct View {
    float yaw = 0, pitch = 0;
    int screens = -1;
};

// Where the most virtual screens are in view, looked for once for each shape of screen: what the
// 3D view takes in depends on the screen's proportions, not on its pixels (the desktop window and
// the phone are both 9:16).
View bestView(Phone& phone, int w, int h) {
    static std::map<std::pair<int, int>, View> found;
    const int common = std::gcd(w, h);
    View& best = found[{w / common, h / common}];
    if (best.screens >= 0) return best;
    for (int yaw = -180; yaw < 180; yaw += 5)
        for (int pitch : {-10, 0, 10}) {
            phone.play("look " + std::to_string(yaw) + " " + std::to_string(pitch) + "\n");
            if (int n = phone.screensInView(); n > best.screens) {
                best.screens = n;
                best.yaw = static_cast<float>(yaw);
                best.pitch = static_cast<float>(pitch);
            }
        }
    return best;
}

void BM_CameraPuzzleFrame(benchmark::State& state) {
    const std::string clip =
        (std::filesystem::temp_directory_path() / "zv-bench-camera720p.webm").string();
    if (!std::filesystem::exists(clip))
        std::system(("ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=1280x720:r=30:d=10 "
                     "-c:v libvpx-vp9 -crf 40 -b:v 0 -deadline realtime -pix_fmt yuv420p " +
                     clip + " > /dev/null 2>&1")
                        .c_str());
    eng::CameraFeed::useFileCamera(clip, 0, false);
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    Phone phone(w, h, true);
    phone.play(
        "tap #IconoCamara\nwait 0.3\ntap #Acceder\nwait 0.5\ntap #CamFiltro1Btn\n"
        "tap #CamEspecial1Btn\n");
    const View best = bestView(phone, w, h);
    if (best.screens <= 0) {
        eng::CameraFeed::clearFileCamera();
        return state.SkipWithError("no virtual screen of the puzzle came into view");
    }
    long i = 0;
    for (auto _ : state) {
        // A hand never holds still: the view turns a little every frame.
        eng::Gyroscope::look(best.yaw + static_cast<float>(i++ % 2) * 0.5f, best.pitch);
        phone.host->step();
    }
    state.counters["screens"] = best.screens;
    state.counters["yaw"] = best.yaw;
    state.counters["pitch"] = best.pitch;
    eng::CameraFeed::clearFileCamera();
}
BENCHMARK(BM_CameraPuzzleFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond);

}  // namespace
