#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <set>

#include "app/GameComponents.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "tests/layout/LayoutFixture.h"

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(ZV_SOURCE_DIR) / "content";

// Every layout file under content/layouts, by asset name ("layouts/apps/notes.xml").
std::vector<std::string> layoutNames() {
    std::vector<std::string> names;
    const fs::path folder = kContent / "layouts";
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".xml")
            names.push_back(fs::relative(entry.path(), kContent).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// The layouts a file includes (read loosely: the loader itself judges the file).
std::set<std::string> includesOf(const std::string& name) {
    std::set<std::string> out;
    pugi::xml_document doc;
    if (!doc.load_file((kContent / name).c_str())) return out;
    for (const pugi::xpath_node& n : doc.select_nodes("//include[@layout]"))
        out.insert(n.node().attribute("layout").value());
    return out;
}

// Every layout of the game loads without a fault with the engine's widgets and the game's own
// table. Panels are checked inside the screens that include them, since their references may
// reach into those screens; a layout no one includes is loaded on its own.
TEST(ContentLayouts, EveryLayoutLoads) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    eng::ComponentRegistry registry;
    eng::registerEngineWidgets(registry);
    zv::registerGameComponents(registry);
    ASSERT_TRUE(registry.problems().empty()) << registry.problems().front();

    const std::vector<std::string> names = layoutNames();
    std::set<std::string> included;
    for (const std::string& name : names)
        for (const std::string& target : includesOf(name))
            included.insert(target);

    std::set<std::string> read;
    eng::LayoutLoader loader(registry, [&read](const std::string& name) {
        read.insert(name);
        return zvtest::readFile((kContent / name).string());
    });
    int tops = 0;
    for (const std::string& name : names) {
        if (included.count(name)) continue;
        ++tops;
        eng::LayoutResult r = loader.load(name);
        EXPECT_TRUE(r.ok()) << r.errors.report();
        // An app screen that fails alone still fails here.
        EXPECT_TRUE(r.partFaults.empty()) << r.partFaults.report();
    }
    for (const std::string& name : names)
        EXPECT_TRUE(read.count(name)) << name << " is only included from a circle of layouts";
    RecordProperty("layouts", static_cast<int>(names.size()));
    RecordProperty("screens", tops);
}

}  // namespace
