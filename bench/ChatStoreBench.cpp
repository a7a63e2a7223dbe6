// The chat history's costs that the player can feel, on the zv2.db this build packages: the first
// start's copy (the main scene waits for it), a later start's open, reading the longest chat of
// the history (what opening it reads), and one appended bubble with its durable commit.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "apps/chat/DataService.h"
#include "bench/PhoneInProcess.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Storage.h"
#include "tests/platform/TempFolder.h"

namespace {

// Each benchmark below calls this before anything else and returns at once on false, because the
// run is then already marked as skipped. With the package found, each one points Storage at a
// temporary folder of its own and opens a DataService on zv2.db there, so the timed work runs on
// that folder's database.
bool UsePackage(benchmark::State& state) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    if (eng::Assets::exists("zv2.db")) return true;
    state.SkipWithError("no zv2.db in the content folder");
    return false;
}

void BM_ChatStoreFirstStart(benchmark::State& state) {
    if (!UsePackage(state)) return;
    eng::testing::TempFolder folder;
    eng::Storage::setFolder(folder.path());
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration's store is already closed here. SQLite's -wal and -shm files
        // belong to one database file, so they go with it; in the first iteration none exists and
        // remove just returns false.
        std::filesystem::remove(folder.file("zv2.db"));
        std::filesystem::remove(folder.file("zv2.db-wal"));
        std::filesystem::remove(folder.file("zv2.db-shm"));
        state.ResumeTiming();
        // Built inside the loop body, so its destruction at the end of the iteration is timed too.
        zv::DataService store("zv2.db");
        benchmark::DoNotOptimize(store.Abierta());
    }
    // Set back while the temporary folder object still exists, so Storage is not left on its path
    // afterwards.
    eng::Storage::useDefaultFolder();
}
BENCHMARK(BM_ChatStoreFirstStart)->Unit(benchmark::kMillisecond);

void BM_ChatStoreLaterStart(benchmark::State& state) {
    if (!UsePackage(state)) return;
    eng::testing::TempFolder folder;
    eng::Storage::setFolder(folder.path());
    { zv::DataService first("zv2.db"); }
    // The store opened and closed above has already done the first start's work, which keeps it
    // out of the timing.
    for (auto _ : state) {
        zv::DataService store("zv2.db");
        benchmark::DoNotOptimize(store.Abierta());
    }
    eng::Storage::useDefaultFolder();
}
BENCHMARK(BM_ChatStoreLaterStart)->Unit(benchmark::kMillisecond);

void BM_ChatStoreReadLongestChat(benchmark::State& state) {
    if (!UsePackage(state)) return;
    eng::testing::TempFolder folder;
    eng::Storage::setFolder(folder.path());
    zv::DataService store("zv2.db");
    std::string longest;
    size_t rows = 0;
    // Untimed search. The strict comparison keeps the first of equals: with 12, 40 and 40 rows the
    // second key wins. A chat without rows is never chosen.
    for (const std::string& key : zvbench::chatKeys())
        if (const size_t n = store.ObtenerChat(key, 0).size(); n > rows) {
            rows = n;
            longest = key;
        }
    if (longest.empty()) return state.SkipWithError("no chat in the history");
    for (auto _ : state)
        benchmark::DoNotOptimize(store.ObtenerChat(longest, 0));
    state.SetLabel(longest);
    state.counters["rows"] = static_cast<double>(rows);
    eng::Storage::useDefaultFolder();
}
BENCHMARK(BM_ChatStoreReadLongestChat)->Unit(benchmark::kMicrosecond);

void BM_ChatStoreAppendBubble(benchmark::State& state) {
    if (!UsePackage(state)) return;
    eng::testing::TempFolder folder;
    eng::Storage::setFolder(folder.path());
    zv::DataService store("zv2.db");
    // One store serves the whole run, so later iterations append to a longer history than the
    // first.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            store.CrearLineaChat("Vale, luego te veo", "OK, see you later", "Julia", 1));
    eng::Storage::useDefaultFolder();
}
BENCHMARK(BM_ChatStoreAppendBubble)->Unit(benchmark::kMicrosecond);

}  // namespace
