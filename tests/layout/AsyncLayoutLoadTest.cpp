/*
 * Loads a scene from layout text on a loading thread and checks on which thread each stage
 * happens. The registered scene function records its thread and the hook count while it builds;
 * the main thread keeps calling frame() until the load is done, and only then are the hooks, the
 * tree and a button's binding examined. Witness keeps its results in static members, which the
 * test can read without holding the instance the loader makes.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "tests/layout/LayoutFixture.h"

namespace {

// Notes where and when its hooks run.
class Witness : public eng::BehaviourOf<Witness> {
  public:
    static constexpr const char* kTypeName = "Witness";
    static inline std::atomic<int> awakes{0};
    static inline std::thread::id awakeThread;
    eng::Text* title = nullptr;
    void Awake() override {
        ++awakes;
        awakeThread = std::this_thread::get_id();
    }
};

// A scene built from a layout on the loading thread, as the boot scene loads the main one: the
// tree is finished there, and hooks run only once the scene replaces the old one on the main
// thread.
TEST(AsyncLayoutLoad, BuildsOnTheWorkerAndWakesOnTheMainThread) {
    zvtest::LayoutFixture f;
    f.registry.add<Witness>().field("title", &Witness::title);
    // The count is static and outlives a test, so a repeated run in the same process would start
    // from 1 without this.
    Witness::awakes = 0;
    eng::Engine engine;
    std::thread::id builtOn;
    // Starts at -1 so that a scene function that never ran is not taken for one that saw no hooks.
    std::atomic<int> awakesWhileBuilding{-1};
    eng::LayoutErrors errors;
    engine.scenes().registerScene(1, [&](eng::LoadProgress& progress) {
        builtOn = std::this_thread::get_id();
        auto scene = std::make_unique<eng::Scene>("main");
        eng::LayoutResult r = f.loader.loadText(R"(<object name="Main">
  <Witness title="#Title"/>
  <object name="Title"><Text text="hola"/></object>
  <object name="Go"><Image sprite="images/ui/back.png"/><Button onClick="#Screen.Open"/></object>
  <include layout="layouts/screen.xml"/>
</object>)",
                                                "main.xml");
        errors = r.errors;
        progress.report(0.9f);
        awakesWhileBuilding = Witness::awakes.load();
        // A faulty layout gives no root: the scene then goes back empty, the load can still
        // finish, and the errors copied above fail the test with their text.
        if (r.root) scene->root().addChild(std::move(r.root));
        return scene;
    });
    auto load = engine.scenes().loadSceneAsync(1);
    for (int i = 0; i < 300 && !load->isDone(); ++i) {
        engine.frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(load->isDone());
    ASSERT_TRUE(errors.empty()) << errors.report();
    EXPECT_NE(builtOn, std::this_thread::get_id());
    EXPECT_EQ(awakesWhileBuilding.load(), 0);
    EXPECT_EQ(Witness::awakes.load(), 1);
    EXPECT_EQ(Witness::awakeThread, std::this_thread::get_id());
    eng::Object* go = engine.scenes().current()->root().findPath("Main/Go");
    ASSERT_NE(go, nullptr);
    go->getComponent<eng::Button>()->onClick().invoke();
    auto* probe =
        engine.scenes().current()->root().findPath("Main/Screen")->getComponent<zvtest::Probe>();
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"Open"}));
    engine.scenes().clear();
}

}  // namespace
