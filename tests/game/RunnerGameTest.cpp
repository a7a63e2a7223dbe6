// The running app through the game: the workout list, a workout's panel over it (with and without
// a note), its clue, and the trail of notes that spells the notes app's password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/framework/TelefonoEnProceso.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

class RunnerGameTest : public PhoneFixture {
  protected:
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoRunner\nwait 0.5\n"; }
};

TEST_F(RunnerGameTest, TheWorkoutsAreNumberedInEachLanguage) {
    struct Caso {
        int lang;
        const char* palabra;
    };
    for (const Caso& c : {Caso{0, "Entrenamiento"}, Caso{1, "Training"}}) {
        SCOPED_TRACE(c.palabra);
        YaPresentado(c.lang);
        std::string script = Abrir();
        for (int i = 1; i <= 8; ++i)
            script += "text Movil/Apps/AppRunner/Principal/Lista/Entreno" + std::to_string(i) +
                      "/Nombre\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        std::vector<std::string> esperado;
        for (int i = 1; i <= 8; ++i)
            esperado.push_back(std::string(c.palabra) + " " + std::to_string(i));
        EXPECT_EQ(run.lines, esperado) << run.transcript();
    }
}

TEST_F(RunnerGameTest, AWorkoutWithoutANoteHidesTheStickerAndTheNextOneWithANoteShowsIt) {
    YaPresentado(1);
    GameRun run = JugarSinFallos(
        Abrir() +
        // Workout 4 has no note: no sticker, but its description line and its figures.
        "tap #Entreno4\nwait 0.3\nvisible #RunnerNota\ntext #RunnerDescripcion\n"
        "text #DuracionValor\ntext #DistanciaValor\ntext #MediaValor\ndump #RunnerMapa\n"
        // The list stays shown under the panel.
        "visible #Entreno1\n"
        "tap #RunnerCerrar\nvisible #Detalle\n"
        // Workout 3 has one.
        "tap #Entreno3\nwait 0.3\nvisible #RunnerNota\ntext #NotaTexto\ntext #NotaTitulo\n"
        "text #RunnerDescripcion\ndump #RunnerMapa\nquit\n");
    ASSERT_EQ(run.lines.size(), 13u) << run.transcript();
    EXPECT_EQ(run.lines[0], "false");
    EXPECT_EQ(run.lines[1], "Easy run");
    EXPECT_EQ(run.lines[2], "55:30");
    EXPECT_EQ(run.lines[3], "9.1 km");
    EXPECT_EQ(run.lines[4], "6:06 min/km");
    EXPECT_NE(run.lines[5].find("sprite=\"images/runner/route4.png\""), std::string::npos);
    EXPECT_EQ(run.lines[6], "true");
    EXPECT_EQ(run.lines[7], "false") << "the close button hides the panel";
    EXPECT_EQ(run.lines[8], "true");
    EXPECT_EQ(run.lines[9], "A → 8");
    EXPECT_EQ(run.lines[10], "Notes");
    EXPECT_EQ(run.lines[11], "Seafront");
    EXPECT_NE(run.lines[12].find("sprite=\"images/runner/route3.png\""), std::string::npos);
}

TEST_F(RunnerGameTest, BackClosesTheWorkoutFirstAndThenLeavesTheApp) {
    YaPresentado();
    GameRun run = JugarSinFallos(Abrir() +
                                 "tap #Entreno2\nwait 0.3\nkey back\nvisible #Detalle\n"
                                 "visible #AppRunner\nkey back\nvisible #AppRunner\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"false", "true", "false"})) << run.transcript();
}

TEST_F(RunnerGameTest, TheClueButtonOffersOneClue) {
    YaPresentado();
    GameRun run = JugarSinFallos(Abrir() +
                                 "tap Movil/Apps/AppRunner/Bar/Pista\nwait 0.5\nvisible #Pista1\n"
                                 "visible #Pista2\nvisible #PistaSolucion\ntap #Pista1\nwait 0.5\n"
                                 "text Movil/Alertas/AlertView/Titulo\n"
                                 "text Movil/Alertas/AlertView/Mensaje\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{
                             "true", "false", "false", "PISTA",
                             "Busca letras en las notas de los entrenamientos. Empieza por el "
                             "Entrenamiento 1 y sigue las indicaciones"}))
        << run.transcript();
}

// The notes are a trail: each gives a letter and the workout to open next, until the one with a
// tick. The letters, read as a player reads them, open the notes app's lock.
TEST_F(RunnerGameTest, FollowingTheNotesFromTrainingOneSpellsTheNotesPassword) {
    YaPresentado();
    // Every workout's note as the player sees it ("" where the sticker is hidden).
    std::string script = Abrir();
    for (int i = 1; i <= 8; ++i)
        script += "tap #Entreno" + std::to_string(i) +
                  "\nwait 0.3\nvisible #RunnerNota\n"
                  "text Movil/Apps/AppRunner/Detalle/Tarjeta/RunnerNota/NotaTexto\n"
                  "tap #RunnerCerrar\n";
    GameRun lista = JugarSinFallos(script + "quit\n");
    ASSERT_EQ(lista.lines.size(), 16u) << lista.transcript();
    std::vector<std::string> notas;
    for (size_t i = 0; i < 16; i += 2)
        notas.push_back(lista.lines[i] == "true" ? lista.lines[i + 1] : "");

    std::string letras;
    size_t siguiente = 1;
    for (int paso = 0; paso < 8 && siguiente > 0; ++paso) {
        ASSERT_LE(siguiente, notas.size());
        const std::string& nota = notas[siguiente - 1];  // "F → 5", or "S ✓" at the end
        ASSERT_FALSE(nota.empty()) << "workout " << siguiente << " has no note";
        letras += nota.substr(0, 1);
        const std::string flecha = "→ ";
        const size_t en = nota.find(flecha);
        siguiente = en == std::string::npos ? 0 : std::stoul(nota.substr(en + flecha.size()));
    }
    ASSERT_EQ(siguiente, 0u) << "the trail never reaches its end: " << letras;

    GameRun cerradura =
        JugarSinFallos(std::string(kAbrir) +
                       "tap #IconoNotas\nwait 0.5\ntap Movil/Apps/AppNotas/Bloqueo/Campo\n"
                       "type " +
                       letras +
                       "\ntap Movil/Apps/AppNotas/Bloqueo/Verificar\n"
                       "wait 0.5\nvisible Movil/Apps/AppNotas/Bloqueo\nprefs\nquit\n");
    ASSERT_FALSE(cerradura.lines.empty()) << cerradura.transcript();
    EXPECT_EQ(cerradura.lines[0], "false") << letras;
    EXPECT_NE(cerradura.transcript().find("ZV2_NOTAS=1"), std::string::npos) << letras;
}

// A route map that the content does not have is found when the layout is read, not when a player
// opens the workout: the layout is refused with the picture's name.
TEST(RunnerController, AMissingRouteMapIsAFaultOfTheLayout) {
    TelefonoEnProceso t;
    EXPECT_EQ(t.Injertar("test/runner_mapa_perdido.xml", "Movil/Apps"), nullptr);
    EXPECT_NE(t.Errores().find("images/runner/route99.png"), std::string::npos) << t.Errores();
    EXPECT_EQ(t.Errores().find("route1.png"), std::string::npos) << t.Errores();
}

}  // namespace
}  // namespace zvtest
