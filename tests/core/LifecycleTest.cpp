/*
 * Checks the order in which the engine calls a component's hooks when objects are loaded, shown,
 * hidden, copied, destroyed or carried into another scene. A recording component appends
 * "tag:hook" to a log shared by the whole test, and each test compares that log with the expected
 * sequence. Most cases come from a table whose functions run before and after the scene goes live.
 * Clearing the log in between drops the hooks of the set-up from the comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace {

using Log = std::vector<std::string>;

// Records every hook into a shared log; an optional action runs inside Awake or OnEnable.
class Recorder : public eng::BehaviourOf<Recorder> {
  public:
    static constexpr const char* kTypeName = "Recorder";
    // The log is borrowed and must outlive the component. A clone keeps both the log and the tag,
    // so its entries look like those of its source.
    Recorder(Log* log, std::string tag) : log_(log), tag_(std::move(tag)) {}

    std::function<void(Recorder&)> onAwake, onEnable;

    void Awake() override {
        // The entry is written before the action runs, so whatever the action triggers shows up
        // after this hook in the log.
        note("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override {
        note("OnEnable");
        if (onEnable) onEnable(*this);
    }
    void Start() override { note("Start"); }
    void OnDisable() override { note("OnDisable"); }
    void Update() override { note("Update"); }
    void OnDestroy() override { note("OnDestroy"); }

  private:
    void note(const char* hook) { log_->push_back(tag_ + ":" + hook); }
    Log* log_;
    std::string tag_;
};

// An engine with a ready scene 0 of two active objects, A and B. Members are destroyed in reverse
// order, so the engine goes before the log.
struct World {
    Log log;  // outlives the engine: scene teardown still logs
    eng::Engine engine;
    eng::Scene* scene = nullptr;
    // These pointers own nothing. The scene builder fills them during loading, and they hold only
    // as long as the scene keeps the objects.
    eng::Object* a = nullptr;
    eng::Object* b = nullptr;
    Recorder* ra = nullptr;
    Recorder* rb = nullptr;

    World() {
        // The builder writes into this World through the captured `this`, so the World must stay
        // where it is while the engine can still load scene 0.
        engine.scenes().registerScene(0, [this](eng::LoadProgress&) {
            auto s = std::make_unique<eng::Scene>("test");
            a = &s->root().createChild("A");
            b = &s->root().createChild("B");
            ra = &a->addComponent<Recorder>(&log, "A");
            rb = &b->addComponent<Recorder>(&log, "B");
            return s;
        });
    }
    void load() { engine.scenes().loadScene(0); }
};

struct LifecycleCase {
    const char* name;
    std::function<void(World&)> before;  // before the scene goes live
    std::function<void(World&)> after;   // once it is live
    Log expected;
};

class Lifecycle : public ::testing::TestWithParam<LifecycleCase> {};

// Builds scene 1 rather than the World's scene 0, because B has to start inactive and the case
// needs a chance to change the objects before they go live.
TEST_P(Lifecycle, HooksRunInOrder) {
    const auto& c = GetParam();
    World w;
    w.engine.scenes().registerScene(1, [&w, &c](eng::LoadProgress& p) {
        auto s = std::make_unique<eng::Scene>("case");
        w.a = &s->root().createChild("A");
        w.b = &s->root().createChild("B");
        w.ra = &w.a->addComponent<Recorder>(&w.log, "A");
        w.rb = &w.b->addComponent<Recorder>(&w.log, "B");
        // With B hidden, its hooks stay out of the log unless a case shows it.
        w.b->setActive(false);
        // Runs while the scene is still being built. No hook has been called yet, so an action set
        // here is in place for the first Awake.
        if (c.before) c.before(w);
        p.report(1);
        return s;
    });
    w.engine.scenes().loadScene(1);
    if (c.after) c.after(w);
    // Compared while the World is alive, so the hooks of its teardown are not part of the expected
    // log.
    EXPECT_EQ(w.log, c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Lifecycle,
    ::testing::Values(LifecycleCase{"active at load, then one frame",
                                    nullptr,
                                    [](World& w) { w.engine.frame(); },
                                    {"A:Awake", "A:OnEnable", "A:Start", "A:Update"}},
                      LifecycleCase{"inactive until shown",
                                    nullptr,
                                    [](World& w) {
                                        w.log.clear();
                                        w.b->setActive(true);
                                        // The marker separates what setActive calls at once, Awake
                                        // and OnEnable, from Start, which waits for the next
                                        // frame.
                                        w.log.push_back("--");
                                        w.engine.frame();
                                    },
                                    {"B:Awake", "B:OnEnable", "--", "A:Start", "B:Start",
                                     "A:Update", "B:Update"}},
                      LifecycleCase{"shown twice runs the hooks once",
                                    nullptr,
                                    [](World& w) {
                                        w.log.clear();
                                        w.b->setActive(true);
                                        // B is already active, so the second call changes nothing
                                        // and adds no entry.
                                        w.b->setActive(true);
                                    },
                                    {"B:Awake", "B:OnEnable"}},
                      LifecycleCase{"hidden and shown again",
                                    nullptr,
                                    [](World& w) {
                                        // This frame uses up A's Start. After hiding and showing,
                                        // the next frame therefore logs only Update.
                                        w.engine.frame();
                                        w.log.clear();
                                        w.a->setActive(false);
                                        w.a->setActive(true);
                                        w.engine.frame();
                                    },
                                    {"A:OnDisable", "A:OnEnable", "A:Update"}},
                      LifecycleCase{"activated from another's creation hook",
                                    [](World& w) {
                                        eng::Object* b = w.b;
                                        // The activation takes effect inside A's Awake: both of
                                        // B's hooks come between A:Awake and A:OnEnable.
                                        w.ra->onAwake = [b](Recorder&) { b->setActive(true); };
                                    },
                                    nullptr,
                                    {"A:Awake", "B:Awake", "B:OnEnable", "A:OnEnable"}},
                      LifecycleCase{"deactivated inside its own creation hook",
                                    [](World& w) {
                                        w.ra->onAwake = [](Recorder& r) {
                                            // A is inactive once Awake ends, so OnEnable is held
                                            // back and the frame that follows logs nothing.
                                            // Showing A later calls OnEnable without a second
                                            // Awake.
                                            r.object().setActive(false);
                                        };
                                    },
                                    [](World& w) {
                                        w.engine.frame();
                                        w.a->setActive(true);
                                    },
                                    {"A:Awake", "A:OnEnable"}},
                      LifecycleCase{"deactivated inside its own OnEnable",
                                    [](World& w) {
                                        w.ra->onEnable = [](Recorder& r) {
                                            // OnDisable follows at once, and the frame after it
                                            // brings neither Start nor Update.
                                            r.object().setActive(false);
                                        };
                                    },
                                    [](World& w) { w.engine.frame(); },
                                    {"A:Awake", "A:OnEnable", "A:OnDisable"}},
                      LifecycleCase{"child of an inactive parent waits for the parent",
                                    [](World& w) {
                                        // C is active itself but has an inactive parent, so it
                                        // gets no hooks until B is shown. Then B's Awake and
                                        // OnEnable both come before C's.
                                        auto& child = w.b->createChild("C");
                                        child.addComponent<Recorder>(&w.log, "C");
                                    },
                                    [](World& w) {
                                        w.log.clear();
                                        w.b->setActive(true);
                                    },
                                    {"B:Awake", "B:OnEnable", "C:Awake", "C:OnEnable"}},
                      LifecycleCase{"destroyed at the end of the frame",
                                    nullptr,
                                    [](World& w) {
                                        w.engine.frame();
                                        w.log.clear();
                                        // Nothing happens at the call, as the marker shows. The
                                        // next frame disables and destroys A without an Update for
                                        // it.
                                        w.a->destroy();
                                        w.log.push_back("--");
                                        w.engine.frame();
                                    },
                                    {"--", "A:OnDisable", "A:OnDestroy"}}),
    [](const auto& info) {
        // gtest does not accept spaces or commas in a name, so each becomes an underscore: "active
        // at load, then" gives active_at_load__then. The names must still differ after this.
        std::string n = info.param.name;
        for (auto& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Lifecycle, TemplateCopyStartsItsOwnLife) {
    World w;
    w.load();
    w.engine.frame();
    w.log.clear();
    // The clone belongs to no scene yet, so even renaming it calls no hook.
    auto copy = w.a->clone();
    copy->setName("A2");
    EXPECT_TRUE(w.log.empty()) << "a detached copy runs no hooks";
    auto& placed = w.a->parent()->addChild(std::move(copy));
    // Joining a live parent wakes the copy at once. The entries say A, not A2, because the tag was
    // copied and the object's new name does not touch it.
    EXPECT_EQ(w.log, (Log{"A:Awake", "A:OnEnable"}));
    // A and B hold places 0 and 1, so the copy comes in at 2. Moving it to the front pushes A to
    // 1.
    EXPECT_EQ(placed.siblingIndex(), 2);
    placed.setAsFirstSibling();
    EXPECT_EQ(placed.siblingIndex(), 0);
    EXPECT_EQ(w.a->siblingIndex(), 1);
}

TEST(Lifecycle, SurvivorKeepsItsStateAcrossSceneChange) {
    World w;
    w.load();
    // Runs A's Start now, so the log after the scene change can show that it is not called again.
    w.engine.frame();
    w.a->setDontDestroyOnLoad();
    w.engine.scenes().registerScene(
        2, [](eng::LoadProgress&) { return std::make_unique<eng::Scene>("next"); });
    w.log.clear();
    w.engine.scenes().loadScene(2);
    EXPECT_EQ(w.log, (Log{"B:OnDisable", "B:OnDestroy"})) << "A survives untouched";
    w.engine.frame();
    // Only Update: a surviving object is neither woken nor started a second time.
    EXPECT_EQ(w.log, (Log{"B:OnDisable", "B:OnDestroy", "A:Update"}));
    // The same object, not a copy, now hangs under the new scene's root, so pointers to it stay
    // valid.
    EXPECT_EQ(w.engine.scenes().current()->root().findChild("A"), w.a);
}

}  // namespace
