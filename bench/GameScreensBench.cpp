// Update and render of the game's real screens through the real host on the offscreen backend
// (laid out and drawn every frame, as while something on them moves): the home screen and a
// 100-bubble chat at the desktop window's size and the phone's, every app screen at the phone's
// (aims 4 ms and 16 ms), the pages of the browser, the mail and the recipe site at both sizes;
// and the home screen's frame in which nothing changed (aim 0.1 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <utility>

#include "bench/PhoneInProcess.h"
#include "bench/SharedPhone.h"
#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/ui/UiSystem.h"

namespace {

using zvbench::PhoneInProcess;
using zvbench::SharedPhone;

void drawFrames(benchmark::State& state, PhoneInProcess& phone) {
    for (auto _ : state)
        phone.redrawnFrame();
}

PhoneInProcess::Options sized(const benchmark::State& state) {
    PhoneInProcess::Options o;
    o.width = static_cast<int>(state.range(0));
    o.height = static_cast<int>(state.range(1));
    return o;
}

bool nothingToOpen(PhoneInProcess&) {
    return true;
}

// Every benchmark of this file starts its phone through SharedPhone, so each one but the last
// registered keeps it for the one that follows (in the test command's pass).
void BM_OpenChatFrame(benchmark::State& state) {
    PhoneInProcess::Options o = sized(state);
    o.lengthenChat = "Julia";
    o.chatRows = 100;
    SharedPhone phone(
        o,
        [](PhoneInProcess& p) {
            return p.play("tap #IconoWitzapp\nwait 0.5\ntap #ChatJulia\nwait 2\n");
        },
        true);
    if (!phone) return state.SkipWithError(("the chat did not open: " + phone.fault()).c_str());
    drawFrames(state, *phone);
}
BENCHMARK(BM_OpenChatFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

void BM_HomeScreenFrame(benchmark::State& state) {
    SharedPhone phone(sized(state), nothingToOpen, true);
    if (!phone) return state.SkipWithError(phone.fault().c_str());
    drawFrames(state, *phone);
}
BENCHMARK(BM_HomeScreenFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);

// The engine's frame on the home screen when nothing changed: behaviours run, nothing is laid
// out, drawn or presented. The status bar's clock redraws once a minute of game time.
void BM_HomeScreenUnchangedFrame(benchmark::State& state) {
    SharedPhone phone(sized(state), nothingToOpen, true);
    if (!phone) return state.SkipWithError(phone.fault().c_str());
    phone->host().step();
    auto& offscreen = static_cast<eng::OffscreenBackend&>(phone->host().backend());
    const auto before = offscreen.presentedFrames();
    for (auto _ : state)
        phone->host().step();
    state.counters["presented"] = static_cast<double>(offscreen.presentedFrames() - before);
}
BENCHMARK(BM_HomeScreenUnchangedFrame)->Args({1080, 1920})->Unit(benchmark::kMicrosecond);

void BM_AppScreenFrame(benchmark::State& state, const std::string& icon) {
    SharedPhone phone(
        sized(state),
        [&icon](PhoneInProcess& p) { return p.play("tap #" + icon + "\nwait 0.5\n"); }, true);
    if (!phone) return state.SkipWithError(("the app did not open: " + phone.fault()).c_str());
    drawFrames(state, *phone);
}

// One benchmark per app of the home screen, read from its layout.
const bool kAppScreens = [] {
    for (const std::string& icon : zvbench::appIcons())
        benchmark::RegisterBenchmark(("BM_AppScreenFrame/" + icon.substr(5)).c_str(),
                                     BM_AppScreenFrame, icon)
            ->Args({1080, 1920})
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// Screens inside the document and utility apps, each open as a player leaves it: the notes'
// task list, an open document, the private box's page (aims 4 ms and 16 ms).
struct PantallaInterior {
    const char* nombre;
    std::vector<std::string> claves;
    const char* abrir;
};
const PantallaInterior kInteriores[] = {
    {"NotesTasks", {"ZV2_NOTAS"}, "tap #IconoNotas\nwait 0.5\ntap #NotaTareas\nwait 0.2\n"},
    {"DocumentsGrids",
     {"ZV2_DOCUMENTOS"},
     "tap #IconoDocumentos\nwait 0.5\ntap #DocCuadros\nwait 0.2\n"},
    {"BoxToBoxPrivatePage",
     {"ZV2_DROPBOX"},
     "tap #IconoBoxToBox\nwait 0.5\ntap #CajaPrivada\nwait 0.2\n"},
};

void BM_AppInsideFrame(benchmark::State& state, const PantallaInterior& p) {
    PhoneInProcess::Options o = sized(state);
    o.keys = p.claves;
    SharedPhone phone(
        o, [&p](PhoneInProcess& ph) { return ph.play(p.abrir); }, true);
    if (!phone) return state.SkipWithError(("the screen did not open: " + phone.fault()).c_str());
    drawFrames(state, *phone);
}

const bool kInteriorScreens = [] {
    for (const PantallaInterior& p : kInteriores)
        benchmark::RegisterBenchmark((std::string("BM_AppInsideFrame/") + p.nombre).c_str(),
                                     BM_AppInsideFrame, p)
            ->Args({540, 960})
            ->Args({1080, 1920})
            ->Unit(benchmark::kMillisecond);
    return true;
}();

// The pages of the browser, the mail and the recipe site, open and drawn every frame (aims
// 4 ms and 16 ms): the news page, a message with its picture, the recipe. Their locks are behind
// the player. Registered size by size, so that the pages of one size follow one another.
void BM_PageFrame(benchmark::State& state, const std::string& script, bool last) {
    PhoneInProcess::Options o = sized(state);
    o.keys = {"ZV2_INTERNET", "ZV2_CORREO", "ZV2_RECETAS"};
    SharedPhone phone(
        o, [&script](PhoneInProcess& p) { return p.play(script); }, !last);
    if (!phone) return state.SkipWithError(("the page did not open: " + phone.fault()).c_str());
    drawFrames(state, *phone);
}

const bool kPages = [] {
    const std::pair<const char*, const char*> paginas[] = {
        {"news", "tap #IconoInternet\nwait 0.5\ntap #SitioNoticias\ntap =ACEPTAR\nwait 0.5\n"},
        {"mail", "tap #IconoEmail\nwait 0.5\ntap #FilaCorreo3\nwait 0.5\n"},
        {"recipe", "tap #IconoRecetas\nwait 0.5\ntap #EntradaReceta\nwait 0.5\n"}};
    const std::pair<int, int> tamanos[] = {{540, 960}, {1080, 1920}};
    for (const auto& [ancho, alto] : tamanos)
        for (const auto& [nombre, script] : paginas)
            benchmark::RegisterBenchmark((std::string("BM_PageFrame/") + nombre).c_str(),
                                         BM_PageFrame, std::string(script),
                                         ancho == 1080 && std::string(nombre) == "recipe")
                ->Args({ancho, alto})
                ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
