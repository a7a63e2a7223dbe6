/*
 * Loads layouts through the shared fixture, some from files under the test data folder and some
 * from XML written in the test, and checks what the loader built. The tests follow one path: text
 * becomes a detached object tree, controller fields become pointers into that tree, and button
 * attributes become listeners that call a controller's operations. Later tests clone or destroy
 * parts of a loaded tree to see that pointers and listeners follow. The last two feed in mistakes
 * and read the collected errors. A load is checked with ASSERT before its root is used, since a
 * failed load has a null root.
 */
#include <gtest/gtest.h>

#include "engine/layout/ClickBindings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "tests/layout/LayoutFixture.h"

namespace {

using zvtest::LayoutFixture;
using zvtest::Probe;

// GoogleTest builds a new object of this class for each test, so a test may add to `registry`
// without affecting the others.
class LayoutLoaderTest : public ::testing::Test, public LayoutFixture {
  protected:
    // Looks an object up for a test that goes on after a miss. ASSERT macros need a function
    // returning void, so the miss is recorded with ADD_FAILURE and the root is returned in place
    // of the object. Checks after a miss then describe the root, so read the "no object at"
    // message first.
    eng::Object& need(eng::Object& root, const char* path) {
        eng::Object* o = root.findPath(path);
        if (!o) ADD_FAILURE() << "no object at " << path;
        return o ? *o : root;
    }
};

TEST_F(LayoutLoaderTest, ObjectsRectsAndWidgetsAreRead) {
    eng::LayoutResult r = loader.load("layouts/screen.xml");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    eng::Object& root = *r.root;
    EXPECT_EQ(root.name(), "Screen");
    EXPECT_EQ(root.scene(), nullptr) << "the tree is detached";
    ASSERT_EQ(root.getComponent<eng::Canvas>()->sortOrder(), 2);
    EXPECT_FLOAT_EQ(root.getComponent<eng::CanvasScaler>()->matchWidthOrHeight(), 0.5f);

    eng::Object& bar = need(root, "Bar");
    EXPECT_EQ(bar.rect().anchorMin(), eng::Vec2(0, 1));
    EXPECT_EQ(bar.rect().pivot(), eng::Vec2(0.5f, 1));
    EXPECT_EQ(bar.rect().sizeDelta(), eng::Vec2(0, 160));
    EXPECT_EQ(bar.getComponent<eng::Image>()->color(), (eng::Color{0x33, 0x66, 0x99, 255}));

    auto* title = need(root, "Bar/Title").getComponent<eng::Text>();
    ASSERT_NE(title, nullptr);
    // `text()` keeps the markup as written, while `visibleText()` drops the tags.
    EXPECT_EQ(title->text(), "<b>Notas</b>");
    EXPECT_EQ(title->visibleText(), "Notas");
    EXPECT_FLOAT_EQ(title->fontSize(), 48);
    EXPECT_EQ(title->hAlign(), eng::HAlign::Center);
    EXPECT_EQ(title->vAlign(), eng::VAlign::Middle);
    EXPECT_EQ(need(root, "Bar/Title").rect().anchoredPosition(), eng::Vec2(10, -20));

    // Offsets are applied after the anchors of the same element, whatever the order written.
    eng::Object& body = need(root, "Body");
    EXPECT_EQ(body.rect().offsetMin(), eng::Vec2(20, 0));
    EXPECT_EQ(body.rect().offsetMax(), eng::Vec2(-20, -160));
    // `findPath` has to reach inactive objects too, or `need` would report this one as missing.
    EXPECT_FALSE(need(root, "Body/Pages/Second").activeSelf());
    EXPECT_EQ(need(root, "Body/Pages/Third").rect().localScale(), eng::Vec2(2, 2));
    EXPECT_FLOAT_EQ(need(root, "Body/Pages/Third").rect().rotation(), 45);

    eng::Object& panel = need(root, "Body/Panel");
    EXPECT_TRUE(panel.getComponent<eng::Mask>()->round());
    auto* icon = need(root, "Body/Panel/IconA").getComponent<eng::Image>();
    ASSERT_NE(icon->sprite(), nullptr);
    EXPECT_EQ(icon->sprite()->name(), "images/ui/back.png");
    EXPECT_TRUE(icon->preserveAspect());
    EXPECT_FALSE(need(root, "Body/ToggleButton").getComponent<eng::Button>()->interactable());
}

// The fields hold raw pointers into the loaded tree, so `r` has to stay alive as long as `p` is
// used.
TEST_F(LayoutLoaderTest, FieldsOfEveryKindAreFilled) {
    eng::LayoutResult r = loader.load("layouts/screen.xml");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    eng::Object& root = *r.root;
    auto* p = root.getComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->panel, root.findPath("Body/Panel"));
    EXPECT_EQ(p->title, root.findPath("Bar/Title")->getComponent<eng::Text>());
    ASSERT_EQ(p->pages.size(), 3u);
    EXPECT_EQ(p->pages[1]->name(), "Second")
        << "lists keep the children's order, inactive ones too";
    ASSERT_EQ(p->icons.size(), 2u);
    EXPECT_EQ(p->icons[1], root.findPath("Body/Panel/IconB")->getComponent<eng::Image>());
    // The values expected from here on differ from Probe's initial ones (0, false, Easy, empty),
    // so a field the loader skipped would fail its check.
    EXPECT_EQ(p->count, 7);
    EXPECT_FLOAT_EQ(p->speed, 2.5f);
    EXPECT_TRUE(p->on);
    EXPECT_EQ(p->word, "hola mundo");
    EXPECT_EQ(p->tint, (eng::Color{0x10, 0x20, 0x30, 0x40}));
    EXPECT_EQ(p->spot, eng::Vec2(3, -4));
    EXPECT_EQ(p->mode, Probe::Mode::Hard);
    ASSERT_NE(p->logo, nullptr);
    EXPECT_EQ(p->codes, (std::vector<int>{4, 8, 15}));
    EXPECT_EQ(p->caption.es, "Cerrar");
    EXPECT_EQ(p->caption.en, "Close");
    // `caption` owns its strings but `label` holds only views, so the characters behind it must
    // still exist after the load has returned.
    EXPECT_EQ(p->label.es, "Pista");
    EXPECT_EQ(p->label.en, "Clue");
    EXPECT_EQ(p->lang, 1) << "fields of the base type are inherited";
}

TEST_F(LayoutLoaderTest, ButtonsCallTheBoundOperationsInOrder) {
    eng::LayoutResult r = loader.load("layouts/screen.xml");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    auto* p = r.root->getComponent<Probe>();
    auto* open = r.root->findPath("Body/OpenButton")->getComponent<eng::Button>();
    // Four listeners for four calls: one without an argument, one taking a number, one taking text
    // with a space in it, and `Back`, which is registered on the base type.
    ASSERT_EQ(open->onClick().listenerCount(), 4u);
    open->onClick().invoke();
    EXPECT_EQ(p->calls, (std::vector<std::string>{"Open", "Show 3", "Say buenos dias", "Back"}));
    // Both buttons call the same Probe; without the clear, the next list would hold five entries
    // instead of one.
    p->calls.clear();
    // This button is not interactable, as the first test checks. `invoke()` runs the listeners
    // directly, so the bound call is still made.
    r.root->findPath("Body/ToggleButton")->getComponent<eng::Button>()->onClick().invoke();
    EXPECT_EQ(p->calls, (std::vector<std::string>{"Toggle on"}));
}

TEST_F(LayoutLoaderTest, IncludedPanelsResolveFromTheirOwnRoot) {
    eng::LayoutResult r = loader.load("layouts/home.xml");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    eng::Object& home = *r.root;
    ASSERT_EQ(home.childCount(), 3u);
    eng::Object& left = *home.child(0);
    eng::Object& right = *home.child(2);
    EXPECT_EQ(left.name(), "Left");
    EXPECT_EQ(home.child(1)->name(), "Middle");
    // The include places the panel; what it does not say stays as the panel file wrote it.
    EXPECT_EQ(left.rect().anchoredPosition(), eng::Vec2(-200, 0));
    EXPECT_EQ(left.rect().sizeDelta(), eng::Vec2(300, 200));
    EXPECT_EQ(right.rect().anchoredPosition(), eng::Vec2(1, 2));
    EXPECT_FALSE(right.activeSelf());

    // Both panels carry a Probe of their own. If the right panel's button were bound to the left
    // one's controller, the right one's `calls` would be empty here.
    for (eng::Object* panel : {&left, &right}) {
        auto* p = panel->getComponent<Probe>();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->panel, panel) << "'.' is the panel's own root";
        EXPECT_EQ(p->title, panel->findPath("Caption")->getComponent<eng::Text>())
            << "#Caption finds the panel's own caption first";
        EXPECT_EQ(p->pages.size(), 2u);
        // The panel file calls its root #Panel: the include renamed it, the binding still holds.
        panel->findPath("Close")->getComponent<eng::Button>()->onClick().invoke();
        EXPECT_EQ(p->calls, (std::vector<std::string>{"Open"}));
    }
    // References also work from the outside in: the outer controller points at an included panel
    // and at an object inside the other one.
    auto* outer = home.getComponent<Probe>();
    EXPECT_EQ(outer->panel, &right);
    EXPECT_EQ(outer->title, left.findPath("Caption")->getComponent<eng::Text>());
}

TEST_F(LayoutLoaderTest, CopiedTemplatesCallTheirOwnController) {
    eng::LayoutResult r = loader.load("layouts/template.xml");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    eng::Object& item = *r.root->findPath("Item");
    // A listener the game added to the template itself stays on the copy.
    int added = 0;
    // Added before the clone so that the copy takes it along. The lambda refers to `added`, which
    // therefore has to outlive both buttons.
    item.findPath("Tap")->getComponent<eng::Button>()->onClick().addListener([&added] { ++added; });
    std::unique_ptr<eng::Object> copy = item.clone();
    copy->findPath("Tap")->getComponent<eng::Button>()->onClick().invoke();
    // Only the copy's button was invoked: its bound call went to the copy's Probe, and the
    // template's recorded nothing.
    EXPECT_TRUE(item.getComponent<Probe>()->calls.empty());
    EXPECT_EQ(copy->getComponent<Probe>()->calls, (std::vector<std::string>{"Show 1"}));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(copy->getComponent<Probe>()->title,
              copy->findPath("Label")->getComponent<eng::Text>());
    // The two are the bound `Show` call and the listener added above.
    EXPECT_EQ(copy->findPath("Tap")->getComponent<eng::Button>()->onClick().listenerCount(), 2u);
}

// The Probe element stands before the objects it names, so references can be resolved only once
// those later siblings have been read.
TEST_F(LayoutLoaderTest, ACopyPointsIntoItselfThroughEveryDeclaredField) {
    // The probe remaps nothing by hand: every reference field it declares follows the copy, and
    // a reference outside the template stays where it was.
    eng::LayoutResult r = text(R"(<object name="Root">
  <object name="Outside"><Image/></object>
  <object name="Item">
    <Probe panel="#Outside" title="#Label" pages="#Page1 #Page2" icons="#Page1 #Page2"/>
    <object name="Label"><Text text="uno"/></object>
    <object name="Page1"><Image/></object>
    <object name="Page2"><Image/></object>
  </object>
</object>)");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    eng::Object& item = *r.root->findPath("Item");
    std::unique_ptr<eng::Object> copy = item.clone();
    const Probe& p = *copy->getComponent<Probe>();
    // Outside is not part of the cloned Item, so the copy still points into the original tree and
    // depends on it staying alive.
    EXPECT_EQ(p.panel, r.root->findPath("Outside"));
    EXPECT_EQ(p.title, copy->findPath("Label")->getComponent<eng::Text>());
    ASSERT_EQ(p.pages.size(), 2u);
    EXPECT_EQ(p.pages[0], copy->findPath("Page1"));
    EXPECT_EQ(p.pages[1], copy->findPath("Page2"));
    // `pages` and `icons` name the same two objects; the field's type decides whether the object
    // or its Image is stored.
    ASSERT_EQ(p.icons.size(), 2u);
    EXPECT_EQ(p.icons[1], copy->findPath("Page2")->getComponent<eng::Image>());
    // The template keeps its own.
    EXPECT_EQ(item.getComponent<Probe>()->pages[0], item.findPath("Page1"));
}

TEST_F(LayoutLoaderTest, AButtonsCallDiesWithItsTarget) {
    eng::LayoutResult r = text(R"(<object name="Root">
  <object name="Ctl"><Probe/></object>
  <object name="Tap"><Image/><Button onClick="#Ctl.Open"/></object>
</object>)");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    // Tap is a sibling of Ctl, not a child, so this pointer stays valid when Ctl is destroyed.
    auto* button = r.root->findPath("Tap")->getComponent<eng::Button>();
    int ajeno = 0;
    button->onClick().addListener([&ajeno] { ++ajeno; });
    EXPECT_EQ(button->onClick().listenerCount(), 2u);
    r.root->findPath("Ctl")->destroy();  // detached: removed at once
    // The bound call is gone with its controller; a listener without an owner stays.
    EXPECT_EQ(button->onClick().listenerCount(), 1u);
    button->onClick().invoke();
    EXPECT_EQ(ajeno, 1);
}

// The final `invoke()` is itself the check: it has to return normally although the Probe it was
// bound to is gone.
TEST_F(LayoutLoaderTest, ACallToADestroyedTargetDoesNothing) {
    eng::LayoutResult r = text(R"(<object name="Root">
  <object name="Ctl"><Probe/></object>
  <object name="Tap"><Image/><Button onClick="#Ctl.Open"/></object>
</object>)");
    ASSERT_TRUE(r.ok()) << r.errors.report();
    auto* button = r.root->findPath("Tap")->getComponent<eng::Button>();
    r.root->findPath("Ctl")->destroy();  // detached: removed at once
    ASSERT_EQ(r.root->findPath("Ctl"), nullptr);
    button->onClick().invoke();
}

TEST_F(LayoutLoaderTest, AFailedLoadGivesNoTreeAndEveryFault) {
    eng::LayoutResult r = text(R"(<object name="Root">
  <Imgae/>
  <object name="A" pos="1"><Text size="big"/></object>
  <Probe title="#Nowhere"/>
</object>)");
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.root, nullptr);
    ASSERT_EQ(r.errors.size(), 4u) << r.errors.report();
    EXPECT_EQ(r.errors.list()[0].line, 2);
    EXPECT_EQ(r.errors.list()[1].line, 3);
    EXPECT_EQ(r.errors.list()[2].line, 3);
    EXPECT_EQ(r.errors.list()[3].line, 4);
    EXPECT_EQ(r.errors.list()[3].file, "inline.xml");
}

// The fixture's constructor has already registered Probe, so adding it again makes the duplicate.
// The layout uses no component at all, which shows that table mistakes fail a load whatever it
// contains.
TEST_F(LayoutLoaderTest, MistakesInTheComponentTablesAreReported) {
    registry.add<Probe>();
    registry.addAbstract<zvtest::ProbeBase>("Orphan").inherit("Missing");
    eng::LayoutResult r = text(R"(<object/>)");
    EXPECT_FALSE(r.ok());
    const std::string report = r.errors.report();
    EXPECT_NE(report.find("'Probe' is registered twice"), std::string::npos) << report;
    EXPECT_NE(report.find("'Orphan' inherits from 'Missing', which is not registered"),
              std::string::npos)
        << report;
}

}  // namespace
