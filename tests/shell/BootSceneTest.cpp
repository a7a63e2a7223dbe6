#include <gtest/gtest.h>

#include <algorithm>

#include "tests/shell/PhoneSession.h"

namespace {

using zvtest::GameRun;
using zvtest::PhoneSession;

bool Tiene(const GameRun& run, const std::string& line) {
    return std::find(run.lines.begin(), run.lines.end(), line) != run.lines.end();
}

const std::string kBarraEnCero =
    R"(<object name="RellenoProgreso" rect="120 1500 24 24" sprite="images/ui/progress_fill.png" color="#FFFFFFFF"/>)";

// The first start offers the two languages; the choice is stored, the bar appears empty and
// fills, and the phone that follows speaks the chosen language.
TEST(BootScene, FirstStartOffersTheLanguageThenLoadsThePhone) {
    struct Case {
        const char* boton;
        const char* guardado;
        const char* etiqueta;
    };
    for (const Case& c : {Case{"#BotonEspanol", "IDIOMA_SELECCIONADO=0", "Notas"},
                          Case{"#BotonIngles", "IDIOMA_SELECCIONADO=1", "Notes"}}) {
        PhoneSession phone;
        const GameRun run = phone.Jugar(std::string("visible #PanelIdioma\n"
                                                    "visible #PanelCarga\n"
                                                    "prefs\n"
                                                    "tap ") +
                                        c.boton +
                                        "\n"
                                        "frames 1\n"
                                        "visible #PanelIdioma\n"
                                        "visible #PanelCarga\n"
                                        "dump #RellenoProgreso\n"
                                        "prefs\n"
                                        "waitscene 1\n"
                                        "text #EtiquetaNotas\n");
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        const std::vector<std::string> expected = {
            "true",
            "false",
            // (nothing stored before the choice)
            "false",
            "true",
            kBarraEnCero,
            c.guardado,
            c.etiqueta,
        };
        EXPECT_EQ(run.lines, expected) << c.boton << "\n" << run.transcript();
    }
}

// Both buttons are locked at the first choice: a second choice while the phone loads changes
// nothing.
TEST(BootScene, ASecondChoiceWhileLoadingChangesNothing) {
    PhoneSession phone;
    const GameRun run = phone.Jugar(
        "tap #BotonEspanol\n"
        "dump #BotonIngles\n"
        "call #Arranque.SelectLanguage(1)\n"
        "waitscene 1\n"
        "prefs\n"
        "text #EtiquetaNotas\n");
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    ASSERT_GE(run.lines.size(), 4u) << run.transcript();
    EXPECT_NE(run.lines[0].find("interactable=\"false\""), std::string::npos) << run.lines[0];
    EXPECT_TRUE(Tiene(run, "IDIOMA_SELECCIONADO=0")) << run.transcript();
    EXPECT_FALSE(Tiene(run, "IDIOMA_SELECCIONADO=1")) << run.transcript();
    EXPECT_EQ(run.lines.back(), "Notas");
}

// Every later start goes straight to the bar: after a whole first session, and also when the
// store holds nothing but the language (as after the restart that wipes the progress).
TEST(BootScene, LaterStartsSkipTheChoice) {
    // The boot screen starts loading the frame after it appears.
    const std::string script =
        "frames 2\n"
        "visible #PanelIdioma\n"
        "visible #PanelCarga\n"
        "waitscene 1\n"
        "text #EtiquetaAjustes\n";

    PhoneSession played;
    ASSERT_EQ(played.Jugar("waitscene 1\nquit\n", "en").exitCode, 0);
    PhoneSession wiped;
    wiped.Guardar({{"IDIOMA_SELECCIONADO", 1}});

    for (const PhoneSession* phone : {&played, &wiped}) {
        const GameRun run = phone->Jugar(script);
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        EXPECT_EQ(run.lines, (std::vector<std::string>{"false", "true", "Settings"}))
            << run.transcript();
    }
}

// --lang makes the first choice for the player, and only the first.
TEST(BootScene, CommandLineLanguageOnlyMakesTheFirstChoice) {
    PhoneSession phone;
    GameRun run = phone.Jugar("waitscene 1\ntext #EtiquetaAjustes\nprefs\n", "en");
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines[0], "Settings");
    EXPECT_TRUE(Tiene(run, "IDIOMA_SELECCIONADO=1")) << run.transcript();

    run = phone.Jugar("waitscene 1\ntext #EtiquetaAjustes\n", "es");
    ASSERT_EQ(run.exitCode, 0) << run.transcript();
    EXPECT_EQ(run.lines, (std::vector<std::string>{"Settings"}));
}

// A stored language that is neither 0 nor 1 (a damaged or edited save) reads as Spanish; the
// boot screen still counts it as chosen.
TEST(BootScene, StoredLanguageOutsideTheTwoIsSpanish) {
    for (int stored : {2, -1, 7}) {
        PhoneSession phone;
        phone.Guardar({{"IDIOMA_SELECCIONADO", stored}});
        const GameRun run = phone.Jugar(
            "visible #PanelIdioma\n"
            "waitscene 1\n"
            "text #EtiquetaAjustes\n"
            "text #EtiquetaZorvik3\n");
        ASSERT_EQ(run.exitCode, 0) << run.transcript();
        EXPECT_EQ(run.lines, (std::vector<std::string>{"false", "Ajustes", "Zorvika 3"}))
            << "stored " << stored;
    }
}

}  // namespace

namespace {

// Closing the game while the phone is still loading behind the bar ends it cleanly: the load
// finishes with everything it reads still there, and nothing is reported broken.
TEST(BootScene, QuittingDuringTheLoadEndsCleanly) {
    for (const char* frames : {"0", "1", "3"}) {
        PhoneSession phone;
        const GameRun run =
            phone.Jugar(std::string("tap #BotonEspanol\nframes ") + frames + "\nquit\n");
        EXPECT_EQ(run.exitCode, 0) << run.transcript();
        EXPECT_TRUE(run.lines.empty()) << run.transcript();
        EXPECT_EQ(run.log.find("cannot be built"), std::string::npos) << run.log;
    }
}

}  // namespace
