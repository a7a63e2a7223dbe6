// Peak memory of a whole session, as the system counts it (resident set of the game process): a
// first start through the language choice, the intro, the lock screen, the home screen, every
// conversation of the chat app and every app of the home screen, each drawn at least once.
// Offscreen at the phone's 1080x1920 (aim: 120 MB); in a real window where a display is present,
// next to a bare SDL window of the same size (aim: 40 MB above it).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/GameProcess.h"
#include "engine/platform/Preferences.h"
#include "tests/platform/TempFolder.h"

namespace {

std::string readContent(const std::string& name) {
    std::ifstream in(std::string(ZV_CONTENT_DIR) + "/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> matches(const std::string& text, const std::regex& re) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator();
         ++it)
        found.push_back((*it)[1].str());
    return found;
}

// Read from the content, so that apps and conversations added later are visited too.
std::string sessionScript() {
    const std::vector<std::string> apps = matches(
        readContent("layouts/home.xml"),
        std::regex(
            R"re(<object name="(Icono\w+)"[^>]*>(?:\s*<(?!object|/object|Button)[^>]*>)*\s*<Button onClick="#Movil\.Open\w*\(#App)re"));
    const std::vector<std::string> chats =
        matches(readContent("layouts/apps/chat.xml"), std::regex(R"re(keyBBDD="(\w+)")re"));
    std::string s =
        "wait 0.5\ntap #BotonEspanol\nwaitscene 1\ndraw\nwait 40\ndraw\ntap =ACEPTAR\nwait 0.5\n"
        "draw\ndown 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n"
        "draw\ntap #IconoWitzapp\nwait 0.5\ndraw\n";
    for (size_t i = 0; i < chats.size(); ++i) {
        // The first rows are reached at the top of the list, the others at its bottom.
        s += i < 6 ? "drag #ChatList 0 -2400\n" : "drag #ChatList 0 2400\n";
        s += "wait 0.5\ntap #Chat" + chats[i] + "\nwait 3\ndraw\nkey back\nwait 0.5\n";
    }
    s += "key back\nwait 0.5\n";
    for (const std::string& app : apps)
        if (app != "IconoWitzapp")
            s += "tap #" + app + "\nwait 0.5\ndraw\nkey back\nwait 0.5\ndraw\n";
    s += "quit\n";
    return s;
}

struct Session {
    eng::testing::TempFolder folder;
    std::string data = folder.file("datos");
    std::string script = folder.file("sesion.script");

    Session() {
        // The two gates that need a solved puzzle are open, so that every screen is reached.
        eng::Preferences prefs = eng::Preferences::open(data);
        prefs.setInt("DROPBOX_BLOQUEADO2", 1);
        prefs.setInt("ZV2_MAPAS", 1);
        prefs.save();
        folder.write("sesion.script", sessionScript());
    }
};

int scriptErrors(const std::string& output) {
    int n = 0;
    for (size_t at = output.find("error:"); at != std::string::npos;
         at = output.find("error:", at + 1))
        ++n;
    return n;
}

void BM_SessionPeakMemoryOffscreen(benchmark::State& state) {
    double peak = 0;
    int errors = 0;
    for (auto _ : state) {
        Session session;
        const zvbench::ProcessRun run =
            zvbench::runProcess(ZV_GAME_BINARY,
                                {"--offscreen", "--size", "1080x1920", "--data-dir", session.data,
                                 "--script", session.script},
                                {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
        if (run.peakBytes <= 0) return state.SkipWithError("the game did not run");
        peak = run.peakBytes;
        errors = scriptErrors(run.output);
    }
    state.counters["peak_MB"] = peak / 1e6;
    // A command the session could not carry out (a screen it did not reach) shows here.
    state.counters["script_errors"] = errors;
}
BENCHMARK(BM_SessionPeakMemoryOffscreen)->Unit(benchmark::kMillisecond)->Iterations(1);

bool displayPresent() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool headless =
        driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    return !headless && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

void BM_SessionPeakMemoryWindow(benchmark::State& state) {
    if (!displayPresent()) return state.SkipWithError("no display: run it in a desktop session");
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    double peak = 0, bare = 0;
    for (auto _ : state) {
        Session session;
        const zvbench::ProcessRun game = zvbench::runProcess(
            ZV_GAME_BINARY,
            {"--size", size, "--data-dir", session.data, "--script", session.script},
            {"SDL_AUDIODRIVER=dummy"});
        const zvbench::ProcessRun window =
            zvbench::runProcess(ZV_BARE_WINDOW_BINARY, {size, "2"}, {"SDL_AUDIODRIVER=dummy"});
        if (!game.exitedCleanly || !window.exitedCleanly)
            return state.SkipWithError("the game or the bare window did not run");
        peak = game.peakBytes;
        bare = window.peakBytes;
    }
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["bare_window_MB"] = bare / 1e6;
    state.counters["above_bare_MB"] = (peak - bare) / 1e6;
}
BENCHMARK(BM_SessionPeakMemoryWindow)
    ->Args({1080, 1920})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
