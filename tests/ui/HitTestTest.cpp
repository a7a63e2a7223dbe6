/*
 * Sends pointer presses and releases through the UI and checks which object reacts. The tests lay
 * boxes on the canvas and aim at points in the same coordinates, either asking the raycast
 * directly or sending pointer input. The pointer tests run a frame between the input and the
 * reading of their counters or log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "tests/ui/UiFixture.h"

namespace {

using zvtest::UiFixture;

// Records presses and releases of its own object, like a fingerprint pad.
class PadProbe : public eng::ComponentOf<PadProbe>,
                 public eng::PointerDownHandler,
                 public eng::PointerUpHandler {
  public:
    static constexpr const char* kTypeName = "PadProbe";
    // Owned by the test; both handlers use it unchecked, so it must be set before a press reaches
    // the pad.
    std::vector<std::string>* log = nullptr;
    void onPointerDown(const eng::PointerEvent& e) override {
        log->push_back(object().name() + " down " + std::to_string(e.pointerId));
    }
    void onPointerUp(const eng::PointerEvent& e) override {
        log->push_back(object().name() + " up " + std::to_string(e.pointerId));
    }
};

TEST(HitTest, LaterSiblingIsOnTop) {
    UiFixture f;
    auto& below = f.box(*f.canvas, "below", 100, 100, 400, 400);
    auto& above = f.box(*f.canvas, "above", 300, 300, 400, 400);
    f.frame();
    // The boxes overlap from 300 to 500 on both axes, so 350 lies in both and 150 only in the
    // lower one.
    EXPECT_EQ(f.ui.raycast(*f.engine.scenes().current(), {350, 350}), &above);
    EXPECT_EQ(f.ui.raycast(*f.engine.scenes().current(), {150, 150}), &below);
    // No frame runs before the next raycast, so the new order must count at once.
    above.setAsFirstSibling();
    EXPECT_EQ(f.ui.raycast(*f.engine.scenes().current(), {350, 350}), &below);
}

TEST(HitTest, OpenFullScreenPanelBlocksIconsBeneathAndInactiveObjectsAreIgnored) {
    UiFixture f;
    auto& icon = f.box(*f.canvas, "icon", 100, 100, 200, 200);
    int clicks = 0;
    icon.addComponent<eng::Button>().onClick().addListener([&] { ++clicks; });
    auto& panel = f.box(*f.canvas, "panel", 0, 0, 1080, 1920);
    panel.getComponent<eng::Image>()->setColor({0, 0, 0, 0});  // invisible, still in the way
    f.press(0, {150, 150});
    f.release(0, {150, 150});
    f.frame();
    EXPECT_EQ(clicks, 0);
    panel.setActive(false);
    f.press(0, {150, 150});
    f.release(0, {150, 150});
    f.frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(f.events.selected(), &icon) << "a clicked button becomes the selected control";
}

TEST(HitTest, ClickNeedsPressAndReleaseOnTheSameButton) {
    UiFixture f;
    auto& a = f.box(*f.canvas, "a", 0, 0, 300, 300);
    auto& b = f.box(*f.canvas, "b", 500, 0, 300, 300);
    int ca = 0, cb = 0;
    a.addComponent<eng::Button>().onClick().addListener([&] { ++ca; });
    b.addComponent<eng::Button>().onClick().addListener([&] { ++cb; });
    f.press(0, {100, 100});
    // The release point is inside b, which spans 500 to 800, so neither button gets both halves of
    // a click.
    f.release(0, {600, 100});
    f.frame();
    EXPECT_EQ(ca + cb, 0);
    // A press on a button's child picture is a press on the button.
    auto& label = f.box(a, "label", 10, 10, 50, 50);
    (void)label;
    // Pressed on the label, which ends at 60, and released on the bare button at 200: what counts
    // is the button both points belong to.
    f.press(0, {20, 20});
    f.release(0, {200, 200});
    f.frame();
    EXPECT_EQ(ca, 1);
    a.getComponent<eng::Button>()->setInteractable(false);
    f.press(0, {100, 100});
    f.release(0, {100, 100});
    f.frame();
    EXPECT_EQ(ca, 1) << "a button that is not interactable ignores clicks";
}

TEST(HitTest, TwoFingersOnTwoTargetsAtOnce) {
    UiFixture f;
    std::vector<std::string> log;
    auto& left = f.box(*f.canvas, "left", 100, 800, 300, 300);
    auto& right = f.box(*f.canvas, "right", 680, 800, 300, 300);
    left.addComponent<PadProbe>().log = &log;
    right.addComponent<PadProbe>().log = &log;
    f.press(0, {200, 900});
    f.press(1, {800, 900});
    f.frame();
    EXPECT_EQ(f.events.pressedPointers(), (std::vector<int>{0, 1}));
    f.release(1, {800, 900});
    f.frame();
    // Pointer 0 is never released, so lifting pointer 1 must log nothing for the left pad.
    EXPECT_EQ(log, (std::vector<std::string>{"left down 0", "right down 1", "right up 1"}));
}

}  // namespace
