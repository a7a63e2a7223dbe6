// The weather app through the game: with the mobile data off each opening plays the clip, whose
// end brings the access failure that leaves the app; with them on no clip starts. The clip is
// read as a player watches it (its alt text in the dump).
#include <gtest/gtest.h>

#include "apps/media/weather/TiempoController.h"
#include "apps/media/weather/TiempoTextos.h"
#include "engine/platform/RenderTexture.h"
#include "engine/platform/VideoPlayer.h"
#include "tests/framework/TelefonoEnProceso.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

class WeatherGameTest : public PhoneFixture {
  protected:
    void SetUp() override { YaPresentado(); }
};

TEST_F(WeatherGameTest, DataOffPlaysTheClipThenTheAlertLeavesTheAppAndItPlaysAgain) {
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoTiempo\nwait 4\ndump #TiempoRaw\n"
                                 "visible #Semana\nvisible Movil/Alertas/AlertView\n"
                                 "wait 6\nvisible Movil/Alertas/AlertView\n"
                                 "text Movil/Alertas/AlertView/Titulo\n"
                                 "text Movil/Alertas/AlertView/Mensaje\n"
                                 "tap Movil/Alertas/AlertView/Aceptar\nwait 0.5\n"
                                 "visible Movil/Apps/AppTiempo\nvisible #IconoTiempo\n"
                                 "tap #IconoTiempo\nwait 1\ndump #TiempoRaw\n"
                                 "visible Movil/Alertas/AlertView\nquit\n");
    ASSERT_EQ(run.lines.size(), 10u) << run.transcript();
    EXPECT_NE(run.lines[0].find("playing=\"true\""), std::string::npos) << run.lines[0];
    // The player reads the code from what the clip shows: its six symbols with their numbers.
    EXPECT_NE(run.lines[0].find("alt=\"weather clip: sun"), std::string::npos) << run.lines[0];
    EXPECT_EQ(run.lines[1], "false") << "the clip's card covers the week whole: it is not drawn";
    EXPECT_EQ(run.lines[2], "false") << "no alert while the clip plays";
    EXPECT_EQ(run.lines[3], "true") << "the clip (8.8 s) has ended";
    EXPECT_EQ(run.lines[4], zv::TiempoTextos::ERROR_TITULO[0]);
    EXPECT_EQ(run.lines[5], zv::TiempoTextos::ERROR_BODY[0]);
    EXPECT_EQ(run.lines[6], "false") << "accepting leaves the app";
    EXPECT_EQ(run.lines[7], "true");
    EXPECT_NE(run.lines[8].find("playing=\"true\""), std::string::npos) << "played again";
    EXPECT_EQ(run.lines[9], "false");
}

TEST_F(WeatherGameTest, DataOnStartsNoClipAndTheCluePanelShowsNoClue) {
    Guardar({{"ZV2_MAPAS", 1}});
    GameRun run = JugarSinFallos(std::string(kAbrir) + kDatosMoviles +
                                 "tap #IconoTiempo\nwait 1\nvisible #TiempoVideo\n"
                                 "text #Dias\n"
                                 "tap Movil/Apps/AppTiempo/Bar/Pista\nwait 0.3\nvisible #Pista1\n"
                                 "tap #Pista1\nwait 0.3\nvisible Movil/Alertas/AlertView\nquit\n");
    ASSERT_EQ(run.lines.size(), 4u) << run.transcript();
    EXPECT_EQ(run.lines[0], "false");
    EXPECT_EQ(run.lines[1].rfind("Jueves", 0), 0u) << "the forecast reads";
    EXPECT_EQ(run.lines[2], "true") << "the base clue panel";
    EXPECT_EQ(run.lines[3], "false") << "no clue text";
}

// The phone past its introduction, as it starts for a returning player.
void IntroVista(eng::Preferences& p) {
    p.setInt("IDIOMA_SELECCIONADO", 0);
    p.setInt("ZV2_INIT", 1);
}
constexpr const char* kDesbloquear =
    "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n";

// Each opening makes a new render texture; the one it replaces is freed.
TEST(WeatherInProcess, ANewOpeningFreesThePreviousTexture) {
    TelefonoEnProceso t(IntroVista);
    const std::string abrir = "tap #IconoTiempo\nwait 0.5\n";
    t.Jugar(kDesbloquear + abrir);
    const int abierta = eng::RenderTexture::liveCount();
    auto* c = t.Componente<zv::TiempoController>("Movil/Apps/AppTiempo");
    ASSERT_NE(c, nullptr);
    for (int i = 0; i < 2; ++i)
        t.Jugar("key back\nwait 0.3\n" + abrir);
    EXPECT_EQ(t.Fallos(), 0);
    EXPECT_EQ(eng::RenderTexture::liveCount(), abierta);
}

// Left before its end, the clip stops with its screen (its decoding does not go on holding
// memory for a clip nobody sees, nor ends later with the failure alert), and the next opening
// plays it from its start.
TEST(WeatherInProcess, LeavingTheAppStopsItsClipAndTheNextOpeningPlaysItFromTheStart) {
    TelefonoEnProceso t(IntroVista);
    t.Jugar(std::string(kDesbloquear) + "tap #IconoTiempo\nwait 2\n");
    auto* clip = t.Componente<eng::VideoPlayer>(
        "Movil/Apps/AppTiempo/Principal/TiempoVideo/Marco/TiempoRaw");
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_GT(clip->clipTime(), 1.5);

    t.Jugar("key back\nwait 0.5\n");
    EXPECT_FALSE(clip->isPlaying()) << "the clip goes on behind the home screen";
    // Longer than the whole clip (8.8 s): what was left does not end with the failure alert.
    EXPECT_EQ(t.Jugar("wait 10\nvisible Movil/Alertas/AlertView\n"), "false\n");

    t.Jugar("tap #IconoTiempo\nwait 0.5\n");
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_LT(clip->clipTime(), 1.0) << "played again from its start";
    EXPECT_EQ(t.Fallos(), 0);
}

}  // namespace
}  // namespace zvtest
