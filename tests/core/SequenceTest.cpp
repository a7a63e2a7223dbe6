/*
 * Checks on which frame each step of a coroutine sequence runs, and what ends a sequence early.
 * Fixture builds a one-object scene and runs frame 0, so a test starts its sequence between frames
 * 0 and 1 and then steps on with frames(). The bodies in Stepper write entries such as "after@3"
 * to a log, which the tests compare along with the number of sequences still running.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"

namespace {

// Logs the frame on which each step of its sequences runs.
class Stepper : public eng::BehaviourOf<Stepper> {
  public:
    static constexpr const char* kTypeName = "Stepper";
    std::vector<std::string> log;

    void note(std::string what) {
        log.push_back(what + "@" + std::to_string(eng::Engine::current()->time().frameCount()));
    }

    eng::Sequence waits(double seconds) {
        note("begin");
        co_await eng::Seconds{seconds};
        note("after");
    }
    eng::Sequence frames() {
        note("f0");
        co_await eng::NextFrame{};
        note("f1");
        co_await eng::EndOfFrame{};
        note("eof");
    }
    eng::Sequence child() {
        co_await eng::Seconds{0.1};
        note("child done");
    }
    eng::Sequence parent() {
        eng::SequenceHandle h = startSequence(child());
        co_await h;
        note("parent resumed");
    }
    // Hides the object that runs it, so the sequence is ended while its own body is still
    // executing. A "never" entry would show that it was resumed all the same.
    eng::Sequence hidesItself() {
        note("before hide");
        object().setActive(false);
        co_await eng::NextFrame{};
        note("never");
    }
};

struct Fixture {
    eng::Engine engine;
    Stepper* s = nullptr;
    eng::Object* obj = nullptr;
    Fixture() {
        // The loader fills obj and s when it builds the scene, and it captures `this`, so a
        // Fixture must stay where it was constructed.
        engine.scenes().registerScene(0, [this](eng::LoadProgress&) {
            auto sc = std::make_unique<eng::Scene>("s");
            obj = &sc->root().createChild("o");
            s = &obj->addComponent<Stepper>();
            return sc;
        });
        engine.scenes().loadScene(0);
        engine.frame();  // frame 0, t = 0
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.frame();
    }
};

// resumeFrame is seconds times 30, rounded up and at least 1: 0.15 s gives 4.5, so frame 5, and a
// wait of 0 resumes on frame 1 rather than at once.
struct WaitCase {
    double seconds;
    int resumeFrame;
};

class SequenceWaits : public ::testing::TestWithParam<WaitCase> {};

// On the 30 fps clock a wait resumes on the first frame at or after its deadline, never a frame
// late because of rounding (three frames are exactly 0.1 s).
TEST_P(SequenceWaits, ResumeOnFirstFrameAtOrAfterDeadline) {
    Fixture f;
    f.s->startSequence(f.s->waits(GetParam().seconds));
    // With two spare frames a late resume shows up as a wrong frame number instead of a missing
    // entry.
    f.frames(GetParam().resumeFrame + 2);
    ASSERT_EQ(f.s->log.size(), 2u);
    EXPECT_EQ(f.s->log[0], "begin@0") << "the body runs synchronously up to its first wait";
    EXPECT_EQ(f.s->log[1], "after@" + std::to_string(GetParam().resumeFrame));
}

INSTANTIATE_TEST_SUITE_P(Clock, SequenceWaits,
                         ::testing::Values(WaitCase{0.0, 1}, WaitCase{0.03, 1}, WaitCase{0.1, 3},
                                           WaitCase{0.15, 5}, WaitCase{1.0, 30},
                                           WaitCase{4.5, 135}));

TEST(Sequences, NextFrameAndEndOfFrame) {
    Fixture f;
    f.s->startSequence(f.s->frames());
    f.frames(1);
    EXPECT_EQ(f.s->log, (std::vector<std::string>{"f0@0", "f1@1", "eof@1"}));
}

TEST(Sequences, WaitForAnotherSequence) {
    Fixture f;
    f.s->startSequence(f.s->parent());
    f.frames(4);
    EXPECT_EQ(f.s->log, (std::vector<std::string>{"child done@3", "parent resumed@3"}));
}

TEST(Sequences, StopWhenHiddenAndDoNotResumeWhenShownAgain) {
    Fixture f;
    f.s->startSequence(f.s->waits(0.1));
    f.obj->setActive(false);
    f.obj->setActive(true);
    // The 0.1 s wait would end on frame 3, so five frames show that the sequence was not revived.
    f.frames(5);
    EXPECT_EQ(f.s->log, (std::vector<std::string>{"begin@0"}));
    EXPECT_EQ(f.engine.sequences().runningCount(), 0u);
}

TEST(Sequences, HidingItsOwnObjectInsideTheBodyStopsIt) {
    Fixture f;
    f.s->startSequence(f.s->hidesItself());
    f.frames(3);
    EXPECT_EQ(f.s->log, (std::vector<std::string>{"before hide@0"}));
    EXPECT_EQ(f.engine.sequences().runningCount(), 0u);
}

TEST(Sequences, StopWhenDestroyed) {
    Fixture f;
    f.s->startSequence(f.s->waits(0.5));
    f.obj->destroy();
    // The wait would end on frame 15, so a count of zero after one frame comes from the
    // destruction.
    f.frames(1);
    EXPECT_EQ(f.engine.sequences().runningCount(), 0u);
}

TEST(Sequences, CannotStartOnHiddenObject) {
    Fixture f;
    f.obj->setActive(false);
    auto h = f.s->startSequence(f.s->waits(0.1));
    EXPECT_TRUE(h.done());
    EXPECT_TRUE(f.s->log.empty());
}

}  // namespace
