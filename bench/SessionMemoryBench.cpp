// Peak memory of a whole session, as the system counts it (resident set of the game process): a
// first start through the language choice, the intro, the lock screen, the home screen, every
// conversation of the chat app and every app of the home screen, each drawn at least once.
// Offscreen at the phone's 1080x1920 (aim: 120 MB); in a real window where a display is present,
// next to a bare SDL window of the same size and renderer (aim: 40 MB above it), with what lies
// above it named by mapping.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "bench/GameProcess.h"
#include "bench/SmokeRun.h"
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

// Read from the content, so that apps and conversations added later are visited too. Each screen
// drawn is followed by the game's memory report, labelled with the screen; `skipApp` leaves one
// app out (the weather clip's own share shows as the difference).
std::string sessionScript(const std::string& skipApp = "") {
    const std::vector<std::string> apps = matches(
        readContent("layouts/home.xml"),
        std::regex(
            R"re(<object name="(Icono\w+)"[^>]*>(?:\s*<(?!object|/object|Button)[^>]*>)*\s*<Button onClick="#Movil\.Open\w*\(#App)re"));
    const std::vector<std::string> chats =
        matches(readContent("layouts/apps/chat.xml"), std::regex(R"re(keyBBDD="(\w+)")re"));
    auto drawn = [](const std::string& screen) { return "draw\nmemory " + screen + "\n"; };
    std::string s = "wait 0.5\ntap #BotonEspanol\nwaitscene 1\n" + drawn("intro") + "wait 40\n" +
                    drawn("intro-end") + "tap =ACEPTAR\nwait 0.5\n" + drawn("lock") +
                    "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\n"
                    "wait 0.5\n" +
                    drawn("home") + "tap #IconoWitzapp\nwait 0.5\n" + drawn("chats");
    for (size_t i = 0; i < chats.size(); ++i) {
        // The first rows are reached at the top of the list, the others at its bottom.
        s += i < 6 ? "drag #ChatList 0 -2400\n" : "drag #ChatList 0 2400\n";
        s += "wait 0.5\ntap #Chat" + chats[i] + "\nwait 3\n" + drawn("chat:" + chats[i]) +
             "key back\nwait 0.5\n";
    }
    s += "key back\nwait 0.5\n";
    for (const std::string& app : apps)
        if (app != "IconoWitzapp" && app != skipApp)
            s += "tap #" + app + "\nwait 0.5\n" + drawn(app) + "key back\nwait 0.5\n" +
                 drawn("home");
    // What still holds pixels at the end, for the breakdown.
    if (std::getenv("ZV_MEMORY_BREAKDOWN")) s += "memory pictures\n";
    s += "quit\n";
    return s;
}

struct Session {
    eng::testing::TempFolder folder;
    std::string data = folder.file("datos");
    std::string script = folder.file("sesion.script");

    explicit Session(const std::string& skipApp = "") {
        // The two gates that need a solved puzzle are open, so that every screen is reached.
        eng::Preferences prefs = eng::Preferences::open(data);
        prefs.setInt("DROPBOX_BLOQUEADO2", 1);
        prefs.setInt("ZV2_MAPAS", 1);
        prefs.save();
        folder.write("sesion.script", sessionScript(skipApp));
    }
};

int scriptErrors(const std::string& output) {
    int n = 0;
    for (size_t at = output.find("error:"); at != std::string::npos;
         at = output.find("error:", at + 1))
        ++n;
    return n;
}

// One `memory` line of the game: the screen it follows and its figures by name.
struct ScreenMemory {
    std::string screen;
    std::vector<std::pair<std::string, double>> figures;
    double get(const std::string& name) const {
        for (const auto& [n, v] : figures)
            if (n == name) return v;
        return 0;
    }
};

std::vector<ScreenMemory> screens(const std::string& output) {
    std::vector<ScreenMemory> all;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string word;
        if (!(words >> word) || word != "memory") continue;
        ScreenMemory m;
        words >> m.screen;
        while (words >> word)
            if (const size_t eq = word.find('='); eq != std::string::npos)
                m.figures.emplace_back(word.substr(0, eq), std::atof(word.c_str() + eq + 1));
        all.push_back(std::move(m));
    }
    return all;
}

// With ZV_MEMORY_BREAKDOWN set, the figures after every screen are printed: the screen that
// raised the peak, and what the engine held there.
void printBreakdown(const std::vector<ScreenMemory>& all) {
    if (!std::getenv("ZV_MEMORY_BREAKDOWN")) return;
    double peak = 0;
    for (const ScreenMemory& m : all) {
        const double rise = m.get("peak_MB") - peak;
        peak = std::max(peak, m.get("peak_MB"));
        std::printf("%-28s", m.screen.c_str());
        for (const auto& [name, value] : m.figures)
            std::printf(" %s=%.1f", name.c_str(), value);
        if (rise > 0.05) std::printf("  (peak +%.1f)", rise);
        std::printf("\n");
    }
}

void printPictures(const std::string& output) {
    if (!std::getenv("ZV_MEMORY_BREAKDOWN")) return;
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line))
        if (line.rfind("picture ", 0) == 0) std::printf("%s\n", line.c_str());
}

zvbench::ProcessRun offscreenSession(const std::string& skipApp = "") {
    Session session(skipApp);
    return zvbench::runProcess(ZV_GAME_BINARY,
                               {"--offscreen", "--size", "1080x1920", "--data-dir", session.data,
                                "--script", session.script},
                               {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"});
}

void BM_SessionPeakMemoryOffscreen(benchmark::State& state) {
    double peak = 0, withoutWeather = 0, pictures = 0, made = 0, texts = 0, audio = 0;
    int errors = 0;
    for (auto _ : state) {
        const zvbench::ProcessRun run = offscreenSession();
        if (run.peakBytes <= 0) return state.SkipWithError("the game did not run");
        peak = run.peakBytes;
        errors = scriptErrors(run.output);
        const std::vector<ScreenMemory> all = screens(run.output);
        printBreakdown(all);
        printPictures(run.output);
        for (const ScreenMemory& m : all) {
            pictures = std::max(pictures, m.get("pictures_MB"));
            made = std::max(made, m.get("made_MB"));
            texts = std::max(texts, m.get("texts_MB"));
            audio = std::max(audio, m.get("audio_MB"));
        }
        // The weather screen's clip is the largest single holder: the same session without it
        // (in the test command's pass, which only shows that the session still plays, it would
        // play nothing the whole session has not).
        if (!zvbench::smokeRun()) withoutWeather = offscreenSession("IconoTiempo").peakBytes;
    }
    state.counters["peak_MB"] = peak / 1e6;
    if (withoutWeather > 0) state.counters["peak_without_weather_MB"] = withoutWeather / 1e6;
    // The most each holder reached after any screen (they need not peak together).
    state.counters["pictures_MB"] = pictures;
    state.counters["made_pictures_MB"] = made;
    state.counters["texts_MB"] = texts;
    state.counters["audio_MB"] = audio;
    // A command the session could not carry out (a screen it did not reach) shows here, and
    // the figures do not stand for the whole session.
    state.counters["script_errors"] = errors;
    if (errors) state.SkipWithError("the session did not reach every screen");
}
BENCHMARK(BM_SessionPeakMemoryOffscreen)->Unit(benchmark::kMillisecond)->Iterations(1);

bool displayPresent() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    const bool headless =
        driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    return !headless && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
}

// What the GL driver maps: Mesa's drivers and their compiler, the GL dispatch libraries.
bool glDriverMapping(const std::string& name) {
    for (const char* part :
         {"LLVM", "_dri.so", "gallium", "libGL", "libglapi", "libEGL", "libdrm", "libvulkan"})
        if (name.find(part) != std::string::npos) return true;
    return false;
}

// Where the game's resident set lies above the bare window's, each at its largest sample, by what
// is mapped: so that what is not the game's own (the GL driver's share, libraries only the game
// loads) shows apart from the game's allocations and its code.
struct AboveBare {
    double allocations = 0, glDriver = 0, onlyGameLibraries = 0, otherLibraries = 0, program = 0;
};

AboveBare aboveBare(const std::map<std::string, double>& game,
                    const std::map<std::string, double>& bare) {
    AboveBare above;
    std::vector<std::pair<double, std::string>> rows;
    for (const auto& [name, bytes] : game) {
        const auto inBare = bare.find(name);
        const double more = bytes - (inBare == bare.end() ? 0 : inBare->second);
        rows.emplace_back(more, name);
        if (name.front() == '[')
            above.allocations += more;
        else if (name ==
                 std::string(ZV_GAME_BINARY).substr(std::string(ZV_GAME_BINARY).rfind('/') + 1))
            above.program += more;
        else if (glDriverMapping(name))
            above.glDriver += more;
        else if (inBare == bare.end())
            above.onlyGameLibraries += more;
        else
            above.otherLibraries += more;
    }
    for (const auto& [name, bytes] : bare)
        if (!game.count(name)) {
            rows.emplace_back(-bytes, name);
            (name.front() == '['     ? above.allocations
             : glDriverMapping(name) ? above.glDriver
                                     : above.otherLibraries) -= bytes;
        }
    if (std::getenv("ZV_MEMORY_BREAKDOWN")) {
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            return std::abs(a.first) > std::abs(b.first);
        });
        std::printf("above the bare window, by mapping (MB):\n");
        for (size_t i = 0; i < std::min<size_t>(rows.size(), 24); ++i)
            std::printf("  %+7.1f %s\n", rows[i].first / 1e6, rows[i].second.c_str());
    }
    return above;
}

// Arguments: width, height, and 1 for SDL's software renderer (in the game and the bare window
// alike), 0 for the renderer SDL picks (a GPU's, or Mesa's llvmpipe on a machine without one).
void BM_SessionPeakMemoryWindow(benchmark::State& state) {
    if (!displayPresent()) return state.SkipWithError("no display: run it in a desktop session");
    const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
    std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
    if (state.range(2)) env.push_back("SDL_RENDER_DRIVER=software");
    double peak = 0, bare = 0;
    AboveBare above;
    for (auto _ : state) {
        Session session;
        const zvbench::ProcessRun game = zvbench::runProcess(
            ZV_GAME_BINARY,
            {"--size", size, "--data-dir", session.data, "--script", session.script}, env, true);
        const zvbench::ProcessRun window =
            zvbench::runProcess(ZV_BARE_WINDOW_BINARY, {size, "3"}, env, true);
        if (!game.exitedCleanly || !window.exitedCleanly)
            return state.SkipWithError("the game or the bare window did not run");
        peak = game.peakBytes;
        bare = window.peakBytes;
        printBreakdown(screens(game.output));
        printPictures(game.output);
        above = aboveBare(game.mappingsAtPeak, window.mappingsAtPeak);
    }
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["bare_window_MB"] = bare / 1e6;
    state.counters["above_bare_MB"] = (peak - bare) / 1e6;
    // The same difference at the largest samples of each, by what is mapped.
    state.counters["allocations_MB"] = above.allocations / 1e6;
    state.counters["gl_driver_MB"] = above.glDriver / 1e6;
    state.counters["only_game_libraries_MB"] = above.onlyGameLibraries / 1e6;
    state.counters["other_libraries_MB"] = above.otherLibraries / 1e6;
    state.counters["program_MB"] = above.program / 1e6;
}
BENCHMARK(BM_SessionPeakMemoryWindow)
    ->ArgNames({"w", "h", "software"})
    ->Args({1080, 1920, 0})
    ->Args({540, 960, 0})
    ->Args({1080, 1920, 1})
    ->Args({540, 960, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
