// The busiest frame of every app screen: the longest update and draw while a player does the
// most on that screen (opens it, scrolls its list or page through, opens a document, a photo, a
// message, a route, types a sum, flips a switch that brings the banner...), through the real
// host on the offscreen backend at the desktop window's 540x960 and the phone's 1080x1920
// (aims 4 ms and 16 ms). The whole moment is played once first, so that its pictures and texts
// are made as a player's second visit finds them; the time is then the longest frame of each
// later play (mean over the iterations, max_ms the worst), and first_ms the longest frame of
// the first play; cpu_ms and cpu_max_ms are the same in the main thread's processor time, which
// a busy machine disturbs less than the wall clock (the promise stays the wall time). As on the
// real clock, pictures released while their screen was closed are
// decoded again in the background. A player's every lock is open, except where the moment is
// the lock's own. The camera screen and a playing clip (the weather) have budgets of their own
// (MediaBench and the camera's bench).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/PhoneInProcess.h"
#include "bench/SharedPhone.h"
#include "bench/SmokeRun.h"
#include "engine/render/Picture.h"

namespace {

using zvbench::PhoneInProcess;

struct Momento {
    const char* nombre;
    /// The home screen's icon of the app.
    const char* icono;
    /// What the player does on the open screen, ending where it started.
    const char* jugada;
    /// Locks left closed (the moment is the lock's).
    std::vector<std::string> cerradas = {};
    /// A 100-bubble chat, as a long final phase leaves it.
    bool chatLargo = false;
};

const Momento kMomentos[] = {
    {"ChatList", "IconoWitzapp",
     "drag #ChatList 0 2400\nwait 0.5\ndrag #ChatList 0 -2400\nwait 0.5\n"},
    {"ChatLong",
     "IconoWitzapp",
     "tap #ChatJulia\nwait 1\ndrag #Conversation 0 -2400\nwait 0.5\ndrag #Conversation 0 2400\n"
     "wait 0.5\nkey back\nwait 0.5\n",
     {},
     true},
    {"Runner", "IconoRunner", "tap #Entreno1\nwait 1\nkey back\nwait 0.5\n"},
    {"Notes", "IconoNotas",
     "tap #NotaTareas\nwait 0.5\nkey back\nwait 0.5\ntap #NotaDiario\nwait 0.5\nkey back\n"
     "wait 0.5\n"},
    {"Documents", "IconoDocumentos",
     "tap #DocCalculadora\nwait 0.5\nkey back\nwait 0.5\ntap #DocCuadros\nwait 0.5\nkey back\n"
     "wait 0.5\n"},
    {"Recipes", "IconoRecetas",
     "tap #EntradaReceta\nwait 0.5\ndrag Movil/Apps/AppRecetas/Detalle/Scroll 0 2400\nwait 0.5\n"
     "key back\nwait 0.5\n"},
    {"Music", "IconoMusica",
     "tap #Cancion1\nwait 0.5\ntap #Play\nwait 1\ntap #Pause\nwait 0.3\nkey back\nwait 0.5\n"},
    {"BoxToBox", "IconoBoxToBox",
     "tap #CajaDiseno\nwait 0.5\nkey back\nwait 0.5\ntap #CajaPrivada\nwait 0.5\nkey back\n"
     "wait 0.5\n"},
    {"Calculator", "IconoCalculadora",
     "tap #Tecla7\ntap #TeclaMas\ntap #Tecla8\ntap #TeclaIgual\nwait 0.3\ntap #TeclaC\n"
     "wait 0.3\n"},
    {"Phone", "IconoTelefono",
     "tap #TabContactos\nwait 0.3\ndrag #PaginaContactos 0 2400\nwait 0.5\n"
     "drag #PaginaContactos 0 -2400\nwait 0.3\ntap #TabLlamadas\nwait 0.3\n"},
    {"Maps", "IconoMapas",
     "tap #TabCasa\nwait 1\ntap #TabUniversidad\nwait 1\ntap #TabTrabajo\nwait 1\n"
     "tap #TabUltima\nwait 1\n"},
    // The switch releases the last messages: the chat app's banner slides in and out.
    {"Settings", "IconoAjustes",
     "tap #Wheel1\ntap #Wheel2\ntap #Wheel3\ntap #Wheel4\nwait 0.5\ntap #DataSwitch\nwait 6\n"},
    {"Info", "IconoInfo", "key back\nwait 0.5\ntap #IconoInfo\nwait 0.5\n"},
    {"Gallery", "IconoGaleria",
     "tap #Foto1\nwait 0.5\ntap #FotoSiguiente\nwait 0.5\ntap #FotoSiguiente\nwait 0.5\n"
     "key back\nwait 0.5\n"},
    // A wrong answer on a lock: the alert comes up over the lock and goes.
    {"GalleryLock",
     "IconoGaleria",
     "tap Movil/Apps/AppGaleria/Bloqueo/Campo\ntype hola\nkey enter\nwait 0.5\ntap =ACEPTAR\n"
     "wait 0.5\n",
     {"ZV2_GALERIA"}},
    {"Mail", "IconoEmail",
     "tap #FilaCorreo3\nwait 0.5\ndrag Movil/Apps/AppEmail/Detalle/Scroll 0 2400\nwait 0.5\n"
     "key back\nwait 0.5\n"},
    // Each page of the browser opens with its notice; the airport's boards are the longest page.
    {"Internet", "IconoInternet",
     "tap #SitioNoticias\nwait 0.5\ntap =ACEPTAR\nwait 0.5\n"
     "drag Movil/Apps/AppInternet/Detalle/WebNoticias/Scroll 0 2400\nwait 0.5\nkey back\n"
     "wait 0.5\ntap #SitioAeropuerto\nwait 0.5\ntap =ACEPTAR\nwait 0.5\n"
     "drag Movil/Apps/AppInternet/Detalle/WebAeropuerto/Scroll 0 2400\nwait 0.5\nkey back\n"
     "wait 0.5\n"},
};

// Apps whose frame budget is measured elsewhere.
const std::set<std::string> kElsewhere = {"IconoCamara", "IconoTiempo"};

// Each benchmark but the last registered keeps its phone for the next (bench/SharedPhone.h).
void BM_BusiestFrame(benchmark::State& state, const Momento& m, bool last) {
    PhoneInProcess::Options o;
    o.width = static_cast<int>(state.range(0));
    o.height = static_cast<int>(state.range(1));
    for (const std::string& key : zvbench::everyLockOpen())
        if (std::find(m.cerradas.begin(), m.cerradas.end(), key) == m.cerradas.end())
            o.keys.push_back(key);
    if (m.chatLargo) {
        o.lengthenChat = "Julia";
        o.chatRows = 100;
    }
    // As on the real clock: a picture released while its screen was closed is decoded again
    // in the background, not in the frame that first draws it.
    eng::PictureCache& cache = eng::PictureCache::instance();
    double first = 0, worst = 0, cpuSum = 0, cpuWorst = 0;
    int plays = 0;
    std::string fault;
    {
        const std::string abrir = std::string("tap #") + m.icono + "\nwait 0.5\n";
        zvbench::SharedPhone phone(
            o,
            [&](PhoneInProcess& p) {
                cache.setDecodeInBackground(true);  // the host starts on the fixed clock's way
                p.takeSlowestFrame();
                if (!p.play(abrir) || !p.play(m.jugada)) return false;
                first = p.takeSlowestFrame();
                p.takeSlowestFrameCpu();
                return true;
            },
            !last);
        if (!phone) fault = phone.fault();
        for (auto _ : state) {
            if (!fault.empty()) break;
            if (!phone->play(m.jugada)) {
                fault = phone->lastError();
                break;
            }
            const double slowest = phone->takeSlowestFrame();
            const double cpu = phone->takeSlowestFrameCpu();
            worst = std::max(worst, slowest);
            cpuWorst = std::max(cpuWorst, cpu);
            cpuSum += cpu;
            ++plays;
            state.SetIterationTime(slowest);
        }
    }
    cache.setDecodeInBackground(false);
    if (!fault.empty()) return state.SkipWithError(fault.c_str());
    state.counters["max_ms"] = worst * 1000;
    state.counters["first_ms"] = first * 1000;
    state.counters["cpu_ms"] = plays ? cpuSum / plays * 1000 : 0;
    state.counters["cpu_max_ms"] = cpuWorst * 1000;
}

// Every app of the home screen is measured: those without a moment of their own by their
// opening, so that an app added later is not left out.
void BM_BusiestFrameOpening(benchmark::State& state, const std::string& icon, bool last) {
    Momento m{"", "", nullptr};
    const std::string volver = "key back\nwait 0.5\ntap #" + icon + "\nwait 0.5\n";
    m.icono = icon.c_str();
    m.jugada = volver.c_str();
    BM_BusiestFrame(state, m, last);
}

// Both sizes, each moment played five times after the first (the test command's pass: once),
// registered size by size so that the moments of one size follow one another.
const bool kRegistered = [] {
    std::set<std::string> covered = kElsewhere;
    for (const Momento& m : kMomentos)
        covered.insert(m.icono);
    std::vector<std::string> openings;
    for (const std::string& icon : zvbench::appIcons())
        if (!covered.contains(icon)) openings.push_back(icon);
    const std::pair<int, int> sizes[] = {{540, 960}, {1080, 1920}};
    for (const auto& [w, h] : sizes) {
        const bool lastSize = w == 1080;
        auto sized = [w, h](benchmark::internal::Benchmark* b) {
            b->Args({w, h})->UseManualTime()->Unit(benchmark::kMillisecond);
            b->Iterations(zvbench::smokeRun() ? 1 : 5);
        };
        for (const Momento& m : kMomentos)
            sized(benchmark::RegisterBenchmark(
                (std::string("BM_BusiestFrame/") + m.nombre).c_str(), BM_BusiestFrame, m,
                lastSize && openings.empty() && &m == std::end(kMomentos) - 1));
        for (const std::string& icon : openings)
            sized(benchmark::RegisterBenchmark(("BM_BusiestFrame/" + icon.substr(5)).c_str(),
                                               BM_BusiestFrameOpening, icon,
                                               lastSize && icon == openings.back()));
    }
    return true;
}();

}  // namespace
