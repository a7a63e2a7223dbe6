// How a returning player's start and the opening of the longest chat grow with the chat
// history. The player has every lock open and mobile data on (the held-back messages out, the
// history kept as it is), with the packaged history (x1) or a generated one with twice and four
// times its rows (each chat's rows played again after it, as a longer story would leave them).
// - Cold start, whole process (bench/ColdStart.h): aim at x1 0.3 s, read the median.
// - The longest chat opened cold through the real host at 1080x1920: from the tap on its list
//   entry until the frame that shows all its bubbles is drawn.
#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "apps/chat/WhatsappController.h"
#include "bench/ColdStart.h"
#include "bench/PhoneInProcess.h"
#include "bench/SmokeRun.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Picture.h"
#include "engine/ui/UiSystem.h"
#include "tests/platform/TempFolder.h"

namespace {

// A player near the end: the intro seen, every app's lock opened, mobile data on.
const std::vector<std::string> kLateInTheStory = [] {
    std::vector<std::string> keys = zvbench::everyLockOpen();
    keys.push_back("ZV2_INIT");
    keys.push_back("ZV2_Toggle");
    return keys;
}();

// The packaged history with every row shown and each chat's rows added again `times - 1` times
// after it: a history `times` as long. Written once per factor.
struct History {
    eng::testing::TempFolder folder;
    std::string path = folder.file("zv2.db");
    std::string longestChat;
    int longestRows = 0;
    std::string error;

    explicit History(int times) {
        std::error_code ec;
        if (!std::filesystem::copy_file(std::string(ZV_CONTENT_DIR) + "/zv2.db", path, ec)) {
            error = "no zv2.db in the content folder";
            return;
        }
        try {
            SQLite::Database db(path, SQLite::OPEN_READWRITE);
            SQLite::Transaction t(db);
            db.exec("UPDATE Witzapp SET visible = 1");
            for (int i = 1; i < times; ++i)
                db.exec(
                    "INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) "
                    "SELECT mensaje_es, mensaje_en, chat, tipo, 1 FROM Witzapp WHERE id <= 345 "
                    "ORDER BY chat, id");
            t.commit();
            SQLite::Statement q(
                db, "SELECT chat, COUNT(*) FROM Witzapp GROUP BY chat ORDER BY 2 DESC LIMIT 1");
            if (q.executeStep()) {
                longestChat = q.getColumn(0).getString();
                longestRows = q.getColumn(1).getInt();
            }
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
};

const History& history(int times) {
    static std::map<int, std::unique_ptr<History>> made;
    auto& h = made[times];
    if (!h) h = std::make_unique<History>(times);
    return *h;
}

void BM_ColdStartWithHistory(benchmark::State& state) {
    const History& h = history(static_cast<int>(state.range(0)));
    if (!h.error.empty()) return state.SkipWithError(h.error.c_str());
    eng::testing::TempFolder folder;
    const std::string data = folder.file("datos");
    std::filesystem::create_directories(data);
    std::filesystem::copy_file(h.path, data + "/zv2.db");
    {
        eng::Preferences prefs = eng::Preferences::open(data);
        prefs.setInt("IDIOMA_SELECCIONADO", 1);
        for (const std::string& key : kLateInTheStory)
            prefs.setInt(key, 1);
        prefs.save();
    }
    zvbench::measureColdStarts(state, data);
    state.counters["rows"] = h.longestRows;
}
BENCHMARK(BM_ColdStartWithHistory)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(zvbench::smokeRun() ? 1 : 9)
    ->ReportAggregatesOnly(true);

void BM_OpenLongestChatWithHistory(benchmark::State& state) {
    const History& h = history(static_cast<int>(state.range(0)));
    if (!h.error.empty()) return state.SkipWithError(h.error.c_str());
    zvbench::PhoneInProcess::Options o;
    o.keys = kLateInTheStory;
    o.chatDatabase = h.path;
    size_t bubbles = 0;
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
        // The chat app's notice of the last messages comes first, as it does for the player.
        if (!chat || !phone.play("tap #IconoWitzapp\nwait 0.5\ntap =ACEPTAR\nwait 0.5\n"))
            return state.SkipWithError("the chat app did not open");
        eng::Object* entry = phone.scene().root().findDescendant("Chat" + h.longestChat);
        if (!entry) return state.SkipWithError("no entry for the longest chat");
        const eng::Vec2 at = phone.screenPointOf(*entry);
        state.ResumeTiming();

        phone.tapAt(at);
        int frames = 0;
        do {
            phone.host().step();
            bubbles = chat->chatParent ? chat->chatParent->childCount() : 0;
        } while (
            (bubbles <= static_cast<size_t>(h.longestRows) || !phone.host().ui().drewLastFrame()) &&
            ++frames < 60);
        if (frames >= 60) return state.SkipWithError("the chat did not show its bubbles");
    }
    made.reset();
    // The typing dots are in the column too.
    state.counters["bubbles"] = static_cast<double>(bubbles) - 1;
}
BENCHMARK(BM_OpenLongestChatWithHistory)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(zvbench::smokeRun() ? 1 : 5);

}  // namespace
