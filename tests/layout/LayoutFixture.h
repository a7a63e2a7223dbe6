#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zvtest {

// A two-language text held as copies.
struct TwoTexts {
    std::string es, en;
};

// A two-language text held as views, as the game's compiled text tables are.
struct TextViews {
    std::string_view es, en;
    TextViews(std::string_view a = {}, std::string_view b = {}) : es(a), en(b) {}
};

// A base controller that layouts cannot place: its operation is inherited.
class ProbeBase : public eng::Behaviour {
  public:
    std::vector<std::string> calls;
    int lang = 0;
    void Back() { calls.push_back("Back"); }
};

// A controller with one field of every kind a layout can fill.
class Probe : public eng::ComponentOf<Probe, ProbeBase> {
  public:
    static constexpr const char* kTypeName = "Probe";
    enum class Mode { Easy, Hard };

    eng::Object* panel = nullptr;
    eng::Text* title = nullptr;
    std::vector<eng::Object*> pages;
    std::vector<eng::Image*> icons;
    int count = 0;
    float speed = 0;
    bool on = false;
    std::string word;
    eng::Color tint;
    eng::Vec2 spot{0, 0};
    Mode mode = Mode::Easy;
    std::shared_ptr<eng::Picture> logo;
    std::vector<int> codes;
    TwoTexts caption;
    TextViews label;

    void Open() { calls.push_back("Open"); }
    void Show(int n) { calls.push_back("Show " + std::to_string(n)); }
    void Say(const std::string& s) { calls.push_back("Say " + s); }
    void Toggle(bool b) { calls.push_back(b ? "Toggle on" : "Toggle off"); }
    void Speed(float f) { speed = f; }
    // No remapReferences: a copy's fields follow from the fields declared below.
};

inline void registerProbe(eng::ComponentRegistry& r) {
    r.addAbstract<ProbeBase>("ProbeBase")
        .field("lang", &ProbeBase::lang)
        .operation("Back", &ProbeBase::Back);
    r.add<Probe>()
        .inherit("ProbeBase")
        .field("panel", &Probe::panel)
        .field("title", &Probe::title)
        .field("pages", &Probe::pages)
        .field("icons", &Probe::icons)
        .field("count", &Probe::count)
        .field("speed", &Probe::speed)
        .field("on", &Probe::on)
        .field("word", &Probe::word)
        .field("tint", &Probe::tint)
        .field("spot", &Probe::spot)
        .field("logo", &Probe::logo)
        .field("codes", &Probe::codes)
        .enumeration("mode", &Probe::mode,
                     {{"easy", Probe::Mode::Easy}, {"hard", Probe::Mode::Hard}})
        .texts("caption", &Probe::caption)
        .texts("label", &Probe::label)
        .operation("Open", &Probe::Open)
        .operation("Show", &Probe::Show)
        .operation("Say", &Probe::Say)
        .operation("Toggle", &Probe::Toggle)
        .operation("Speed", &Probe::Speed);
}

inline std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The engine's widgets and the probe; layouts come from tests/data, pictures from the built
// content.
struct LayoutFixture {
    eng::ComponentRegistry registry;
    eng::LayoutLoader loader{registry, [](const std::string& name) {
                                 return readFile(std::string(ZV_TEST_DATA_DIR) + "/" + name);
                             }};

    LayoutFixture() {
        eng::Assets::setRoot(ZV_CONTENT_DIR);
        eng::registerEngineWidgets(registry);
        registerProbe(registry);
    }

    eng::LayoutResult text(const std::string& xml) { return loader.loadText(xml, "inline.xml"); }
};

}  // namespace zvtest
