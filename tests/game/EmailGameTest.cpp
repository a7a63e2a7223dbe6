// The mail app through the game: the inbox rows, a message opened with or without its picture,
// and the clue button that waits for both the browser and the documents.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "apps/docs/email/EmailTextos.h"
#include "shell/Language.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

// Plays the mail app by script, once per language where texts are compared, and checks the answers
// in the order the script asks for them. The keys saved before a launch decide what the player has
// opened: they choose between the lock and the inbox and whether the clue button shows. Some of
// the behaviour depends on what was already shown in the same run, so those steps have to stay in
// one script.
constexpr const char* kApp = "Movil/Apps/AppEmail";
constexpr const char* kMensaje = "Movil/Apps/AppEmail/Detalle/Scroll/Mensaje";

class EmailGameTest : public PhoneFixture {
  protected:
    // The player is past the intro and the mail's lock.
    void Preparar(int _lang) {
        // Can be called again within a test to switch the language of the next run. ZV2_DOCUMENTOS
        // is left out; the clue button's tests store their own keys.
        YaPresentado(_lang);
        Guardar({{"ZV2_INTERNET", 1}, {"ZV2_CORREO", 1}});
    }
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoEmail\nwait 0.5\n"; }
    // The same button steps back one level at a time: from a message to the inbox, and from the
    // inbox out of the app.
    static std::string Atras() { return std::string("tap ") + kApp + "/Bar/Atras\n"; }
};

TEST_F(EmailGameTest, EachRowShowsItsMessagesSenderAndSubject) {
    struct Caso {
        int lang;
        std::vector<std::string> esperado;
    };
    for (const Caso& c : {Caso{0,
                               {"hola@pumurecipes.example", "Recordatorio de tu cuenta",
                                "noticias@premioindie.example", "«Ceniza», Premio Indie 2025",
                                "citas@psicologiaturia.example", "Citas canceladas"}},
                          Caso{1,
                               {"hola@pumurecipes.example", "Your account reminder",
                                "noticias@premioindie.example", "“Ceniza”, Indie Prize 2025",
                                "citas@psicologiaturia.example", "Appointments cancelled"}}}) {
        Preparar(c.lang);
        std::string script = Abrir();
        // Each row gives two answers, sender and then subject, in the order of the expected list:
        // FilaCorreo3 fills positions 2 and 3.
        for (const char* n : {"1", "3", "5"}) {
            const std::string fila = std::string(kApp) + "/Principal/Scroll/Filas/FilaCorreo" + n;
            script += "text " + fila + "/Remitente\ntext " + fila + "/Asunto\n";
        }
        GameRun run = JugarSinFallos(script + "quit\n");
        // Comparing whole lists also catches a missing or an extra answer.
        EXPECT_EQ(run.lines, c.esperado) << "language " << c.lang;
    }
}

TEST_F(EmailGameTest, AMessageShowsItsTextsAndOnlyItsOwnPicture) {
    for (int lang : {0, 1}) {
        Preparar(lang);
        // A std::string copy, because the script puts literals in front of it with +, which two
        // plain char pointers do not allow.
        const std::string mensaje = kMensaje;
        // Five answers each time it is used: the inbox visible, subject, sender, the avatar's dump
        // and whether the picture is visible.
        const std::string leer = "visible " + std::string(kApp) + "/Principal\ntext " + mensaje +
                                 "/AsuntoCorreo\ntext " + mensaje + "/Remitente\ndump " + mensaje +
                                 "/Remitente/Avatar\nvisible " + mensaje + "/Adjunto\n";
        // The message with a picture, then one without: the picture does not stay behind.
        GameRun run = JugarSinFallos(Abrir() + "tap #FilaCorreo3\n" + leer + "dump " + mensaje +
                                     "/Adjunto\n" + Atras() + "tap #FilaCorreo1\n" + leer +
                                     "text " + mensaje + "/Cuerpo\n" + Atras() + "visible " + kApp +
                                     "/Principal\nquit\n");
        ASSERT_EQ(run.lines.size(), 13u) << run.transcript();
        EXPECT_EQ(run.lines[0], "false");
        EXPECT_EQ(run.lines[1],
                  lang ? "“Ceniza”, Indie Prize 2025" : "«Ceniza», Premio Indie 2025");
        EXPECT_EQ(run.lines[2], "noticias@premioindie.example");
        EXPECT_NE(run.lines[3].find("sprite=\"images/email/avatar_premio.png\""), std::string::npos)
            << run.lines[3];
        EXPECT_EQ(run.lines[4], "true");
        // The picture differs by language, while the avatar above is the same file in both.
        EXPECT_NE(run.lines[5].find(lang ? "sprite=\"images/email/premio_en.png\""
                                         : "sprite=\"images/email/premio_es.png\""),
                  std::string::npos)
            << run.lines[5];
        EXPECT_EQ(run.lines[7], lang ? "Your account reminder" : "Recordatorio de tu cuenta");
        EXPECT_NE(run.lines[9].find("sprite=\"images/email/avatar_pumu.png\""), std::string::npos);
        EXPECT_EQ(run.lines[10], "false") << "no picture for a message without one";
        // The body keeps its paragraphs.
        EXPECT_EQ(run.lines[11].rfind(lang ? "Hi there,\\n\\nWe received" : "Hola:\\n\\nHemos", 0),
                  0u)
            << run.lines[11];
        EXPECT_EQ(run.lines[12], "true");
    }
}

// One case: the keys saved before the launch and the answer expected from visible, as the text
// "true" or "false".
struct Llaves {
    const char* nombre;
    std::map<std::string, int> claves;
    const char* visible;
};

class EmailClueButton : public PhoneFixture, public testing::WithParamInterface<Llaves> {};

TEST_P(EmailClueButton, ShowsOnlyOnceTheBrowserAndTheDocumentsAreOpen) {
    YaPresentado();
    Guardar(GetParam().claves);
    GameRun run = JugarSinFallos(std::string(kAbrir) + "tap #IconoEmail\nwait 0.5\nvisible " +
                                 kApp + "/Bar/Pista\nquit\n");
    EXPECT_EQ(run.lines, std::vector<std::string>{GetParam().visible});
}

// Covers all four combinations of the two keys, so that neither alone is enough. ZV2_CORREO is in
// none of them: the mail is still locked. The names end up in the test names, where GoogleTest
// wants them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Llaves, EmailClueButton,
    testing::Values(Llaves{"Neither", {}, "false"},
                    Llaves{"BrowserOnly", {{"ZV2_INTERNET", 1}}, "false"},
                    Llaves{"DocumentsOnly", {{"ZV2_DOCUMENTOS", 1}}, "false"},
                    Llaves{"Both", {{"ZV2_INTERNET", 1}, {"ZV2_DOCUMENTOS", 1}}, "true"}),
    [](const testing::TestParamInfo<Llaves>& i) { return std::string(i.param.nombre); });

TEST_F(EmailGameTest, OnceTheMailIsOpenTheButtonHidesAtTheFirstShowingOfARunOnly) {
    YaPresentado();
    Guardar({{"ZV2_INTERNET", 1}, {"ZV2_DOCUMENTOS", 1}, {"ZV2_CORREO", 1}});
    const std::string pista = std::string("visible ") + kApp + "/Bar/Pista\n";
    // Both looks at the button belong to one run: hidden on the first showing, there after leaving
    // the app and coming back. Two separate launches would each see a first showing.
    GameRun run = JugarSinFallos(Abrir() + pista + Atras() + "tap #IconoEmail\nwait 0.5\n" + pista +
                                 // Its panel offers the game's clues, which show nothing.
                                 "tap " + kApp + "/Bar/Pista\ntap #Pista1\n" +
                                 "visible Movil/Alertas/AlertView\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"false", "true", "false"}));
}

TEST_F(EmailGameTest, TheLockOffersItsCluesOnceBothAreOpen) {
    for (int lang : {0, 1}) {
        YaPresentado(lang);
        // Without ZV2_CORREO the lock still stands, so the panel gives the lock's clues; with the
        // mail open, as in the test above, Pista1 raises no alert.
        Guardar({{"ZV2_INTERNET", 1}, {"ZV2_DOCUMENTOS", 1}});
        std::string script = Abrir() + "tap " + kApp + "/Bar/Pista\n";
        // The accept button is tapped by its path and not by its label, so the same script serves
        // both languages.
        for (const char* boton : {"#Pista1", "#Pista2", "#PistaSolucion"})
            script +=
                std::string("tap ") + boton +
                "\ntext Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n"
                "tap Movil/Alertas/AlertView/Aceptar\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        // Title and message for each button, in the order tapped. They come from the game's own
        // tables, so rewording a clue needs no change here.
        const std::vector<std::string> esperado = {
            zv::Language::PISTA[lang],    zv::EmailTextos::DESBLOQUEO_PISTA_1[lang],
            zv::Language::PISTA[lang],    zv::EmailTextos::DESBLOQUEO_PISTA_2[lang],
            zv::Language::SOLUCION[lang], zv::EmailTextos::DESBLOQUEO_PISTA_SOLUCION[lang]};
        EXPECT_EQ(run.lines, esperado) << "language " << lang;
    }
}

}  // namespace
}  // namespace zvtest
