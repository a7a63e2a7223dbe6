// What some locks do beyond the common check: the mail lock waits for the browser, the maps
// lock starts the low-battery notice, and every unlock survives a relaunch.
#include <gtest/gtest.h>

#include <string>

#include "Respuestas.h"
#include "apps/docs/email/EmailTextos.h"
#include "apps/media/maps/MapasTextos.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "tests/framework/PartidaFramework.h"

namespace zvtest {
namespace {

// The expected texts below read these two labels straight after whatever raised the alert. The
// mail's and recipes' remember links and the low-battery notice share the same one-button alert,
// so a script has to ask about one before it triggers another.
constexpr const char* kMensaje = "Movil/Alertas/AlertView/Mensaje";
constexpr const char* kTitulo = "Movil/Alertas/AlertView/Titulo";

// Builds script text only, and the check button is left to the caller because its name differs:
// `Entrar` in the mail, `Verificar` in the maps. The closing newline lets the next command start
// on its own line.
std::string Escribir(const std::string& _app, const std::string& _texto) {
    return "tap " + _app + "/Bloqueo/Campo\ntype " + _texto + "\n";
}

// Nothing is seeded, so the browser's unlock key is absent. The right answer is typed on purpose:
// only the closed browser can then explain why the lock stays.
TEST(BloqueoCorreo, BeforeTheBrowserIsOpenTheCheckDoesNothingAndNothingIsRemembered) {
    PartidaFramework partida;
    const std::string app = "Movil/Apps/AppEmail";
    // The alert's visibility is asked before `Recordar` is tapped, since that link opens the same
    // alert and would turn the first answer into true.
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() + "tap #IconoEmail\n" +
                                Escribir(app, zv::Respuestas::CORREO.es) + "tap " + app +
                                "/Bloqueo/Entrar\nvisible Movil/Alertas/AlertView\nvisible " + app +
                                "/Bloqueo\ntap " + app + "/Bloqueo/Recordar\ntext " + kTitulo +
                                "\ntext " + kMensaje + "\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    // In order: no alert after `Entrar`, the lock still up, then the link's title and message.
    // Index 0 is the Spanish text.
    EXPECT_EQ(Lineas(run),
              "false\ntrue\nAVISO\n" + zv::EmailTextos::CONTRASEÑA_NO_DISPONIBLE[0] + "\n")
        << run.transcript();
    EXPECT_FALSE(partida.Tiene(zv::KeyTextos::CORREO_DESBLOQUEO));
}

// The 1 runs the game in English, so the answer comes from `.en`, the message from index 1 and the
// button is `ACCEPT`.
TEST(BloqueoCorreo, OnceTheBrowserIsOpenItTakesTheLoginAndTheLinkGivesTheRiddle) {
    PartidaFramework partida(1);
    partida.Sembrar({{zv::KeyTextos::INTERNET_DESBLOQUEO, 1}});
    const std::string app = "Movil/Apps/AppEmail";
    // The link's alert is read and accepted before anything is typed into the field; the last line
    // then asks whether the lock has gone.
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() + "tap #IconoEmail\ntap " + app +
                                "/Bloqueo/Recordar\ntext " + kTitulo + "\ntext " + kMensaje +
                                "\ntap =ACCEPT\n" + Escribir(app, zv::Respuestas::CORREO.en) +
                                "tap " + app + "/Bloqueo/Entrar\nvisible " + app + "/Bloqueo\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run), "ALERT\n" + zv::EmailTextos::DESBLOQUEO[1] + "\nfalse\n")
        << run.transcript();
    EXPECT_TRUE(partida.Tiene(zv::KeyTextos::CORREO_DESBLOQUEO));
}

// The title and message are written out here, so changing the wording in the app means changing
// this test too.
TEST(BloqueoRecetas, TheRememberLinkHasNothingToOffer) {
    PartidaFramework partida;
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() +
                                "tap #IconoRecetas\ntap Movil/Apps/AppRecetas/Bloqueo/Recordar\n"
                                "text " +
                                std::string(kTitulo) + "\ntext " + kMensaje + "\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run), "AVISO\nNo disponible\n");
}

// The two waits bracket the delay: 6.9 seconds after the check nothing shows, and at 6.9 + 0.2 =
// 7.1 the notice is up. A step that takes time between the tap and the first wait would eat into
// that tenth of a second.
TEST(BloqueoMaps, TheLowBatteryNoticeComesSevenSecondsAfterTheUnlock) {
    PartidaFramework partida;
    // Seeded before the run starts, because the maps wait for this key as well as for their
    // password.
    partida.Sembrar({{"DROPBOX_BLOQUEADO2", 1}});
    const std::string app = "Movil/Apps/AppMapas";
    GameRun run = partida.Jugar(PartidaFramework::Desbloquear() + "tap #IconoMapas\n" +
                                Escribir(app, zv::Respuestas::MAPAS.es) + "tap " + app +
                                "/Bloqueo/Verificar\nwait 6.9\nvisible Movil/Alertas/AlertView\n"
                                "wait 0.2\nvisible Movil/Alertas/AlertView\ntext " +
                                kTitulo + "\ntext " + kMensaje + "\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    EXPECT_EQ(Lineas(run), "false\ntrue\n" + zv::MapasTextos::BATERIA_BAJA_TITULO[0] + "\n" +
                               zv::MapasTextos::BATERIA_BAJA_DESCRIPCION[0] + "\n")
        << run.transcript();
    // The settings app opens now.
    EXPECT_TRUE(partida.Tiene(zv::KeyTextos::MAPS_DESBLOQUEO));
}

TEST(Bloqueos, AnUnlockSurvivesARelaunchAndTheClueButtonFollowsTheLock) {
    PartidaFramework partida;
    const std::string galeria = "Movil/Apps/AppGaleria";
    const std::string musica = "Movil/Apps/AppMusica";
    // The first run prints nothing to compare; its unlocks are proved by the second, which plays
    // on the same `partida` and so finds what was stored.
    GameRun primera = partida.Jugar(
        PartidaFramework::Desbloquear() + "tap #IconoGaleria\n" +
        Escribir(galeria, zv::Respuestas::GALERIA.es) + "tap " + galeria +
        "/Bloqueo/Verificar\ntap " + galeria + "/Bar/Atras\ntap #IconoMusica\n" +
        Escribir(musica, zv::Respuestas::MUSICA.es) + "tap " + musica + "/Bloqueo/Verificar\n");
    ASSERT_TRUE(primera.errors().empty()) << primera.transcript();

    // The next start: no overlay; the gallery hides its clue button (nothing left to help
    // with), the music app keeps it for its equalizer and offers the game's two clues (the
    // equalizer has no solution button: the songs' names are earned).
    GameRun segunda =
        partida.Jugar(PartidaFramework::Desbloquear() + "tap #IconoGaleria\nvisible " + galeria +
                      "/Bloqueo\nvisible " + galeria + "/Bar/Pista\ntap " + galeria +
                      "/Bar/Atras\ntap #IconoMusica\nvisible " + musica + "/Bloqueo\nvisible " +
                      musica + "/Bar/Pista\ntap " + musica +
                      "/Bar/Pista\nvisible #Pista1\nvisible #Pista2\nvisible #PistaSolucion\n");
    ASSERT_TRUE(segunda.errors().empty()) << segunda.transcript();
    // The gallery's lock and clue button are gone, the music lock is gone but its clue button
    // stays, then both clues show and the solution button does not.
    EXPECT_EQ(Lineas(segunda), "false\nfalse\nfalse\ntrue\ntrue\ntrue\nfalse\n")
        << segunda.transcript();
}

}  // namespace
}  // namespace zvtest
