// The Info app shows the page of the player's language only, and says how to play with a mouse.
#include <gtest/gtest.h>

#include <string>

#include "tests/framework/PartidaFramework.h"

namespace zvtest {
namespace {

struct Pagina {
    int lang;
    const char* visibles;  // the Spanish page, then the English one
    const char* raton;     // the desktop's pinned finger, in the page's words
};

class Info : public testing::TestWithParam<Pagina> {};

TEST_P(Info, ShowsOnlyThePageOfThePlayersLanguage) {
    PartidaFramework partida(GetParam().lang);
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() +
                                "tap #IconoInfo\nvisible Movil/Apps/AppInfo/Principal/InfoEs\n"
                                "visible Movil/Apps/AppInfo/Principal/InfoEn\n"
                                "text Movil/Apps/AppInfo/Bar/Titulo\n"
                                "text %InfoController\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    ASSERT_EQ(run.lines.size(), 4u) << run.transcript();
    EXPECT_EQ(run.lines[0] + " " + run.lines[1], GetParam().visibles);
    EXPECT_EQ(run.lines[2], "Info");
    EXPECT_NE(run.lines[3].find(GetParam().raton), std::string::npos) << run.lines[3];
    EXPECT_NE(run.lines[3].find("Escape"), std::string::npos) << run.lines[3];
}

INSTANTIATE_TEST_SUITE_P(DosIdiomas, Info,
                         testing::Values(Pagina{0, "true false", "clic derecho"},
                                         Pagina{1, "false true", "right-click"}));

}  // namespace
}  // namespace zvtest
