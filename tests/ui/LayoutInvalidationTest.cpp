#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/ui/UiFixture.h"

namespace {

// Counts how often the layout pass lays its object out.
class Counter : public eng::ComponentOf<Counter>, public eng::LayoutController {
  public:
    static constexpr const char* kTypeName = "Counter";
    int passes = 0;
    void layoutSelf(eng::Object&, const eng::Rect&) override { ++passes; }
};

// A list like a chat's: a group stacking rows of 100 units with 10 between them, and beside it
// an unrelated panel with a row of its own.
struct LayoutInvalidation : ::testing::Test, zvtest::UiFixture {
    eng::Object* list = nullptr;
    eng::Object* panel = nullptr;
    Counter* panelRow = nullptr;

    LayoutInvalidation() {
        list = &box(*canvas, "List", 0, 0, 500, 1000);
        auto& group = list->addComponent<eng::VerticalLayoutGroup>();
        group.setSpacing(10);
        group.setFitHeight(false);
        for (int i = 0; i < 3; ++i)
            Row(*list, i);
        panel = &box(*canvas, "Panel", 600, 0, 400, 400);
        panelRow = &box(*panel, "Row", 0, 0, 100, 100).addComponent<Counter>();
        Settle();
    }

    eng::Object& Row(eng::Object& parent, int i) {
        auto& row = box(parent, ("Row" + std::to_string(i)).c_str(), 0, 0, 500, 100);
        row.rect().setAnchors({0, 1}, {1, 1});
        row.rect().setSizeDelta({0, 100});
        return row;
    }

    void Settle() {
        frame();
        ui.layout(*engine.scenes().current());
    }

    // The distance from the list's top edge to each shown row's top edge.
    std::vector<float> Tops() const {
        std::vector<float> tops;
        const float top = list->rect().worldRect().max().y;
        for (size_t i = 0; i < list->childCount(); ++i)
            if (list->child(i)->activeSelf())
                tops.push_back(top - list->child(i)->rect().worldRect().max().y);
        return tops;
    }
};

TEST_F(LayoutInvalidation, AGroupLaysOutAgainWhenARowComesOrGoes) {
    EXPECT_EQ(Tops(), (std::vector<float>{0, 110, 220}));
    // No hiding and showing of anything: each change alone is enough.
    Row(*list, 3);
    Settle();
    EXPECT_EQ(Tops(), (std::vector<float>{0, 110, 220, 330}));
    list->child(1)->setActive(false);
    Settle();
    EXPECT_EQ(Tops(), (std::vector<float>{0, 110, 220}));
    list->child(1)->setActive(true);
    list->child(0)->destroy();
    Settle();
    frame();  // the destroyed row goes at the end of the frame
    Settle();
    EXPECT_EQ(Tops(), (std::vector<float>{0, 110, 220}));
    list->child(2)->setSiblingIndex(0);
    list->child(0)->rect().setSizeDelta({0, 50});
    Settle();
    EXPECT_EQ(Tops(), (std::vector<float>{0, 60, 170}));
}

TEST_F(LayoutInvalidation, OnlyTheChangedPartIsLaidOutAgain) {
    const int before = panelRow->passes;
    ASSERT_GT(before, 0);
    // A change inside the list leaves the panel beside it alone...
    Row(*list, 3);
    list->child(0)->rect().setSizeDelta({0, 40});
    Settle();
    EXPECT_EQ(panelRow->passes, before);
    // ...and a change in the panel reaches its row again.
    panel->rect().setSizeDelta({300, 400});
    Settle();
    EXPECT_EQ(panelRow->passes, before + 1);
    panelRow->object().rect().setAnchoredPosition({5, 5});
    Settle();
    EXPECT_EQ(panelRow->passes, before + 2);
    EXPECT_EQ(panelRow->object().rect().worldRect().min, eng::Vec2(605, 5));
}

}  // namespace
