// The costs of the platform layer the game pays while playing: saving one preference flag durably,
// opening the store with a finished game's keys, and reading a 200-line record file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "engine/platform/XmlSerializer.h"

namespace {

std::string freshFolder(const char* name) {
    auto path = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path.string();
}

// The game saves after every solved puzzle and every chat reply: one flag, one durable commit.
void BM_PreferencesSaveOneFlag(benchmark::State& state) {
    std::string folder = freshFolder("zv-bench-prefs");
    eng::Preferences prefs = eng::Preferences::open(folder);
    int i = 0;
    for (auto _ : state) {
        prefs.setInt("flag" + std::to_string(i % 64), i);
        ++i;
        benchmark::DoNotOptimize(prefs.save());
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesSaveOneFlag)->Unit(benchmark::kMicrosecond);

// Opening the store at start-up with a finished game's worth of keys.
void BM_PreferencesOpen(benchmark::State& state) {
    std::string folder = freshFolder("zv-bench-prefs-open");
    {
        eng::Preferences prefs = eng::Preferences::open(folder);
        for (int i = 0; i < 100; ++i)
            prefs.setInt("key" + std::to_string(i), i);
        prefs.save();
    }
    for (auto _ : state) {
        eng::Preferences prefs = eng::Preferences::open(folder);
        benchmark::DoNotOptimize(prefs.getInt("key7"));
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_PreferencesOpen)->Unit(benchmark::kMicrosecond);

struct Line {
    std::string text;
    int delay = 0;
    bool picture = false;
    static void describe(eng::RecordFields<Line>& f) {
        f.field("text", &Line::text);
        f.field("delay", &Line::delay);
        f.field("picture", &Line::picture);
    }
};

struct Conversation {
    std::string name;
    std::vector<Line> lines;
    static void describe(eng::RecordFields<Conversation>& f) {
        f.field("name", &Conversation::name);
        f.field("lines", &Conversation::lines);
    }
};

// A chat script about the size of the longest conversation: 200 lines.
void BM_XmlLoadConversation(benchmark::State& state) {
    Conversation source;
    source.name = "Laura";
    for (int i = 0; i < 200; ++i)
        source.lines.push_back({"Mensaje n\xC3\xBAmero " + std::to_string(i), i % 5, i % 7 == 0});
    std::string xml = eng::toXmlString(source);
    for (auto _ : state) {
        Conversation loaded;
        benchmark::DoNotOptimize(eng::loadXmlFromBuffer(loaded, xml, "bench").ok);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * xml.size()));
}
BENCHMARK(BM_XmlLoadConversation)->Unit(benchmark::kMicrosecond);

}  // namespace
