// The good ending's story is longer than its card: it scrolls with a drag, and while more of it
// lies below, the card says so with a fade and a chevron at its foot.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "shell/KeyTextos.h"
#include "tests/framework/TelefonoEnProceso.h"
#include "tests/game/Patron.h"

namespace zvtest {
namespace {

void IntroVista(eng::Preferences& p) {
    p.setInt(zv::KeyTextos::IDIOMA_KEY, 1);
    p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
}

// The top edge, in screen pixels, of the first object of a dump.
int Arriba(const std::string& _dump) {
    static const Patron rect(R"re(rect="-?\d+ (-?\d+) )re");
    const auto m = rect.Buscar(_dump);
    return m ? std::stoi((*m)[1]) : 99999;
}

TEST(EndStory, ScrollsWithADragAndShowsThatThereIsMoreBelow) {
    TelefonoEnProceso t(IntroVista);
    ASSERT_EQ(t.Errores(), "");
    // The end screen with its good ending uncovered, whoever it names.
    t.Buscar("Movil/EndGame")->setActive(true);
    t.Jugar("wait 6.5\n");
    t.Buscar("Movil/EndGame/PanelFinalMalo")->setActive(false);
    t.Buscar("Movil/EndGame/PanelFinalBueno")->setActive(true);

    EXPECT_EQ(t.Jugar("frames 1\nvisible #StoryMore\n"), "true\n")
        << "the story goes on below the card";
    const int arriba = Arriba(t.Jugar("dump #StoryColumn\n"));
    t.Jugar("drag #StoryScroll 0 300\n");
    const int tras = Arriba(t.Jugar("dump #StoryColumn\n"));
    // A finger moving up by 300 units moves the text up with it (a 1080-wide screen: 1 px a
    // unit), less the drag threshold.
    EXPECT_LT(tras, arriba - 250) << arriba << " -> " << tras;
    EXPECT_EQ(t.Jugar("visible #StoryMore\n"), "true\n");

    // At the end of the story the hint goes; scrolled back up, it comes again.
    t.Jugar("drag #StoryScroll 0 9000\n");
    EXPECT_EQ(t.Jugar("visible #StoryMore\n"), "false\n");
    t.Jugar("drag #StoryScroll 0 -9000\n");
    EXPECT_EQ(t.Jugar("visible #StoryMore\n"), "true\n");
    EXPECT_EQ(Arriba(t.Jugar("dump #StoryColumn\n")), arriba);
    EXPECT_EQ(t.Fallos(), 0);
}

}  // namespace
}  // namespace zvtest
