// The BoxToBox app through the game: the laser-finger lock and its security question, the four
// boxes, the design and private boxes behind their codes, and the private box giving the camera,
// maps and phone apps back with one banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

// Paths of object names from the scene's root, pasted into driver scripts. Only kCajas ends in a
// slash, so a box name follows it directly, while the others need "/" before a child. The later
// ones are built from kApp, which must stay first.
const std::string kApp = "Movil/Apps/AppBoxToBox";
const std::string kCajas = kApp + "/Principal/Cajas/";
const std::string kDialogo = kApp + "/AlertInputBoxToBox";
const std::string kPregunta = kApp + "/Bloqueo/Pregunta";
// Two commands, so two answer lines: the title, then the message. Every index into a run's lines
// after this piece counts it as two.
const std::string kAlerta =
    "text Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n";

// What the scripts need to know of a language: its index, the caption of the button that closes an
// alert (tapped by text, as in "tap =ACEPTAR"), and the words before the answer in the security
// question's solution.
struct Idioma {
    int lang;
    const char* aceptar;
    const char* escribe;
};
// The order matters: tests that run in one language take kIdiomas[0] for Spanish or kIdiomas[1]
// for English.
const Idioma kIdiomas[] = {{0, "ACEPTAR", "Escribe: "}, {1, "ACCEPT", "Type: "}};

// Takes its argument by value, so the caller's string keeps its own capitals. It goes byte by byte
// and does not convert accented UTF-8 letters as letters.
std::string Mayusculas(std::string _s) {
    std::transform(_s.begin(), _s.end(), _s.begin(), ::toupper);
    return _s;
}

// Used to type the private box's code in small letters, which shows that its lock ignores case.
std::string Minusculas(std::string _s) {
    std::transform(_s.begin(), _s.end(), _s.begin(), ::tolower);
    return _s;
}

// Compares whole lines, so "ZV2_DROPBOX=1" is not satisfied by a line that merely starts with it.
// It fits the output of "prefs", whose length and order the tests do not rely on.
bool Tiene(const GameRun& _run, const std::string& _linea) {
    return std::find(_run.lines.begin(), _run.lines.end(), _linea) != _run.lines.end();
}

class BoxToBoxGameTest : public PhoneFixture {
  protected:
    // Starts a test from its own progress. The language is part of the file name ("pregunta" gives
    // "pregunta0" and "pregunta1"), so the second turn of a loop does not inherit what the first
    // unlocked. Runs after one call share the file, which is how a test checks what the next
    // launch remembers.
    void Preparar(const Idioma& _idioma, const std::string& _nombre,
                  std::map<std::string, int> _claves = {}) {
        datos_ = tmp_.file(_nombre + std::to_string(_idioma.lang));
        YaPresentado(_idioma.lang);
        if (!_claves.empty()) Guardar(_claves);
    }
    // Opens a script: a fresh launch up to the app on screen. It asks nothing, so the first answer
    // line belongs to whatever the caller adds.
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoBoxToBox\nwait 0.5\n"; }
    // Holds the print for `_fotogramas` frames in all (the press is the first) and lifts.
    static std::string Mantener(int _fotogramas, const std::string& _durante = "") {
        // Mantener(60) gives "frames 59", the press being the sixtieth. `_durante` is run with the
        // finger still down, after the frames have passed, so its questions see the scan in
        // progress.
        return "down 0 #Huella\nframes " + std::to_string(_fotogramas - 1) + "\n" + _durante +
               "up 0\n";
    }
    // A box's code, as the solution of its clue panel shows it; the dialog is left open.
    static std::string SolucionDeCaja(const std::string& _caja, const Idioma& _idioma) {
        // Adds three answer lines: whether the panel has a second clue, the alert's title, and its
        // message, which is the bare code and can be typed as it is. The alert is accepted before
        // the panel is closed, leaving the caller on the code dialog.
        return "tap " + kCajas + _caja + "\nwait 0.2\ntap " + kDialogo +
               "/Tarjeta/Pista\nvisible " + kApp + "/PistasBoxToBox/Tarjeta/Pista2\n" +
               "tap #PistaSolucion\n" + kAlerta + "tap =" + _idioma.aceptar +
               "\ntap #CerrarPistas\n";
    }
    // Needs the box's dialog already open, and adds no answer lines. The short wait lets the check
    // take effect before the caller looks at the result.
    static std::string Escribir(const std::string& _codigo) {
        return "tap " + kDialogo + "/Tarjeta/Campo\ntype " + _codigo + "\ntap " + kDialogo +
               "/Tarjeta/Verificar\nwait 0.2\n";
    }
};

TEST_F(BoxToBoxGameTest, TheScanFailsAfterTheWholeHoldAndLiftingEarlyStartsAgain) {
    // The holds of 59 and 30 frames make 89 together, well past 60, so a count that carried over
    // between presses would show the question during the second hold. The last hold is press plus
    // 59 frames, and the alert is read before "up 0": the scan ends by itself, without waiting for
    // the finger to lift.
    Preparar(kIdiomas[0], "escaner");
    // Two seconds are 60 frames: 59 are not enough, and the count starts again at each press.
    GameRun run = JugarSinFallos(
        Abrir() + "text " + kApp + "/Bloqueo/Mantener\nvisible " + kApp +
        "/Bloqueo/Escaner/Marco\n" +
        Mantener(59, "visible " + kApp + "/Bloqueo/Escaner/Laser\nvisible " + kApp +
                         "/Bloqueo/Escaner/Marco\n") +
        "frames 1\nvisible " + kApp + "/Bloqueo/Escaner/Laser\nvisible " + kPregunta +
        "\nvisible Movil/Alertas/AlertView\n" + Mantener(30) + "visible " + kPregunta +
        "\ndown 0 #Huella\nframes 59\n" + kAlerta + "visible " + kPregunta + "\nup 0\nquit\n");
    // In order: the caption; the frame before the press; laser and frame at frame 59; laser,
    // question and alert after lifting; the question after the 30-frame hold; the alert's title
    // and message; the question at last.
    const std::vector<std::string> esperado = {"Mantener unos segundos",
                                               "false",
                                               "true",
                                               "true",
                                               "false",
                                               "false",
                                               "false",
                                               "false",
                                               "Fallo de seguridad",
                                               "¿No eres tú? Contesta a la pregunta de seguridad",
                                               "true"};
    EXPECT_EQ(run.lines, esperado) << run.transcript();
}

TEST_F(BoxToBoxGameTest, TheSecurityQuestionTakesTheSongInAnyCapitals) {
    for (const Idioma& idioma : kIdiomas) {
        Preparar(idioma, "pregunta");
        // The answer is read from the game's own solution clue, not written here. This run gives
        // four lines: the two clue buttons, then the alert's title and message.
        GameRun pistas = JugarSinFallos(Abrir() + "tap " + kApp + "/Bar/Pista\n" +
                                        "visible #Pista1\nvisible #Pista2\ntap #PistaSolucion\n" +
                                        kAlerta + "quit\n");
        ASSERT_EQ(pistas.lines.size(), 4u) << pistas.transcript();
        EXPECT_EQ(pistas.lines[0] + pistas.lines[1], "truetrue");
        // Keeps what follows the prefix: with "Escribe: " that is everything from nine characters
        // after the place where it begins.
        const std::string cancion = pistas.lines[3].substr(pistas.lines[3].find(idioma.escribe) +
                                                           std::string(idioma.escribe).size());
        // Types the song in capitals with an extra S, which must fail, then deletes one character
        // and tries again. This relies on the field keeping its text after a wrong answer; were it
        // cleared, the second try would be empty. The first accept closes the scan's alert, the
        // second the error's.
        GameRun run = JugarSinFallos(Abrir() + Mantener(60) + "tap =" + idioma.aceptar + "\ntext " +
                                     kPregunta + "/Acertijo\ntap " + kPregunta + "/Campo\ntype " +
                                     Mayusculas(cancion) + "S\ntap " + kPregunta + "/Verificar\n" +
                                     kAlerta + "tap =" + idioma.aceptar + "\nvisible " + kApp +
                                     "/Bloqueo\ntap " + kPregunta + "/Campo\nkey backspace\ntap " +
                                     kPregunta + "/Verificar\nwait 0.2\nvisible " + kApp +
                                     "/Bloqueo\nvisible " + kApp + "/Bar/Pista\nprefs\nquit\n");
        ASSERT_GE(run.lines.size(), 6u) << run.transcript();
        EXPECT_NE(run.lines[0].find(idioma.lang ? "Security question" : "Pregunta de seguridad"),
                  std::string::npos)
            << run.lines[0];
        EXPECT_EQ(run.lines[1], "ERROR");
        EXPECT_EQ(run.lines[3], "true") << "a wrong answer keeps the lock";
        EXPECT_EQ(run.lines[4], "false") << "the song in capitals opens it";
        EXPECT_EQ(run.lines[5], "false") << "and the clue button goes";
        EXPECT_TRUE(Tiene(run, "ZV2_DROPBOX=1"));

        // Open for good: no lock and no clue button from the first showing of the next launch.
        GameRun despues = JugarSinFallos(Abrir() + "visible " + kApp + "/Bloqueo\nvisible " + kApp +
                                         "/Bar/Pista\nquit\n");
        EXPECT_EQ(despues.lines, (std::vector<std::string>{"false", "false"}));
    }
}

TEST_F(BoxToBoxGameTest, TheBoxesListWithTheirCaptionsAndTheOpenOnesShowTheirContents) {
    for (const Idioma& idioma : kIdiomas) {
        Preparar(idioma, "cajas", {{"ZV2_DROPBOX", 1}});
        std::string script = Abrir();
        // Two lines for each of the four boxes, so the captions are always the first eight answers
        // and the dumps start at index 8.
        for (const char* caja : {"CajaTicket", "CajaDiseno", "CajaPrivada", "CajaChistes"})
            script += "text " + kCajas + caja + "/Titulo\ntext " + kCajas + caja + "/Sub\n";
        // Both dumps look at the same Detalle object, so "key back" has to close the receipt
        // before the jokes are opened.
        script += "tap " + kCajas + "CajaTicket\nwait 0.2\ndump " + kApp + "/Detalle\nkey back\n" +
                  "wait 0.2\ntap " + kCajas + "CajaChistes\nwait 0.2\ndump " + kApp +
                  "/Detalle\nkey back\nwait 0.2\nquit\n";
        GameRun run = JugarSinFallos(script);
        ASSERT_GE(run.lines.size(), 8u) << run.transcript();
        const std::vector<std::string> captions(run.lines.begin(), run.lines.begin() + 8);
        const std::vector<std::string> esperado =
            idioma.lang ? std::vector<std::string>{"Shopping receipt", "Shared with Daniel",
                                                   "Design",           "Shared with me",
                                                   "verdad.html",      "Private",
                                                   "Bad jokes",        "Private"}
                        : std::vector<std::string>{"Ticket compra", "Compartido con Daniel",
                                                   "Diseño",        "Compartido conmigo",
                                                   "verdad.html",   "Privado",
                                                   "Chistes malos", "Privado"};
        EXPECT_EQ(captions, esperado);
        std::string resto;
        // The two dumps are joined into one text, since only the presence of a picture or a note
        // matters, not its line.
        for (size_t i = 8; i < run.lines.size(); ++i)
            resto += run.lines[i] + "\n";
        // The receipt with its note, then only the jokes of the player's language.
        EXPECT_NE(resto.find("images/clues/boxtobox/receipt.png"), std::string::npos) << resto;
        EXPECT_NE(
            resto.find(idioma.lang ? "Do the math for Daniel" : "Hacer los cálculos para Daniel"),
            std::string::npos);
        const std::string propio = idioma.lang ? "jokes_en.png" : "jokes_es.png";
        // Looking for the other language's picture as well catches a detail view that shows both
        // at once.
        const std::string otro = idioma.lang ? "jokes_es.png" : "jokes_en.png";
        EXPECT_NE(resto.find(propio), std::string::npos) << resto;
        EXPECT_EQ(resto.find(otro), std::string::npos) << resto;
    }
}

TEST_F(BoxToBoxGameTest, TheDesignBoxOpensWithItsCodeWithoutABanner) {
    const Idioma& idioma = kIdiomas[1];
    Preparar(idioma, "diseno", {{"ZV2_DROPBOX", 1}});
    // Five answers: the padlock, the three from SolucionDeCaja, and the dialog's description,
    // readable because the dialog is still open.
    GameRun run = JugarSinFallos(Abrir() + "visible " + kCajas + "CajaDiseno/Candado\n" +
                                 SolucionDeCaja("CajaDiseno", idioma) + "text " + kDialogo +
                                 "/Tarjeta/Descripcion\n" + "quit\n");
    ASSERT_EQ(run.lines.size(), 5u) << run.transcript();
    EXPECT_EQ(run.lines[0], "true");
    EXPECT_EQ(run.lines[1], "false") << "the design box's panel has no second clue";
    EXPECT_EQ(run.lines[2], "SOLUTION");
    const std::string codigo = run.lines[3];
    EXPECT_NE(run.lines[4].find("code"), std::string::npos) << run.lines[4];

    // A second launch on the same progress: reading the solution has not opened the box, so its
    // dialog still appears and takes the code found before.
    GameRun abre = JugarSinFallos(
        Abrir() + "tap " + kCajas + "CajaDiseno\nwait 0.2\n" + Escribir(codigo) + "visible " +
        kDialogo + "\nvisible " + kCajas + "CajaDiseno/Candado\nvisible " + kApp +
        "/Principal\nvisible #Notificacion\nwait 1\nvisible #Notificacion\n" + "tap " + kCajas +
        "CajaDiseno\nwait 0.2\nvisible " + kApp + "/Detalle/Diseno\n" + "dump " + kApp +
        "/Detalle/Diseno\nprefs\nquit\n");
    ASSERT_GE(abre.lines.size(), 6u) << abre.transcript();
    EXPECT_EQ(abre.lines[0], "false");
    EXPECT_EQ(abre.lines[1], "false") << "the padlock goes at once";
    EXPECT_EQ(abre.lines[2], "true") << "the content opens on the next tap only";
    // Asked right after the code and again a second later, because a banner could also come late.
    EXPECT_EQ(abre.lines[3] + abre.lines[4], "falsefalse") << "no banner for the design box";
    EXPECT_EQ(abre.lines[5], "true");
    // Despite the name, 1 means the box has been opened. Number 1 is the design box and number 2
    // the private one, and opening one must leave the other's key alone.
    EXPECT_TRUE(Tiene(abre, "DROPBOX_BLOQUEADO1=1"));
    EXPECT_FALSE(Tiene(abre, "DROPBOX_BLOQUEADO2=1"));
    std::string dump;
    for (const std::string& l : abre.lines)
        dump += l;
    EXPECT_NE(dump.find("design_cats.png"), std::string::npos);
    EXPECT_NE(dump.find("design_fish.png"), std::string::npos);
}

TEST_F(BoxToBoxGameTest, ThePrivateBoxGivesTheCameraMapsAndPhoneBackWithOneBanner) {
    for (const Idioma& idioma : kIdiomas) {
        Preparar(idioma, "privada", {{"ZV2_DROPBOX", 1}});
        // Before: the three apps refuse to open.
        GameRun antes = JugarSinFallos(
            std::string(kAbrir) +
            "tap #IconoCamara\nwait 0.2\nvisible Movil/Apps/AppCamara\n"
            "tap =" +
            idioma.aceptar +
            "\ntap #IconoMapas\nwait 0.2\nvisible Movil/Apps/AppMapas\n"
            "tap =" +
            idioma.aceptar +
            "\ntap #IconoTelefono\nwait 0.2\n"
            "visible Movil/Apps/AppTelefono\ntap =" +
            idioma.aceptar + "\ntap #IconoCamara\ntap =" + idioma.aceptar + "\nwait 0.2\nquit\n");
        EXPECT_EQ(antes.lines, (std::vector<std::string>{"false", "false", "false"}));

        // Four answers: the second clue, the alert's title, the code, and the dialog's
        // description.
        GameRun pista = JugarSinFallos(Abrir() + SolucionDeCaja("CajaPrivada", idioma) + "text " +
                                       kDialogo + "/Tarjeta/Descripcion\nquit\n");
        ASSERT_EQ(pista.lines.size(), 4u) << pista.transcript();
        EXPECT_EQ(pista.lines[0], "true") << "the private box's panel has two clues";
        EXPECT_EQ(pista.lines[1], idioma.lang ? "SOLUTION" : "SOLUCIÓN");
        const std::string clave = pista.lines[2];

        // The dump, the sounds and the progress in the middle have no fixed length, so the answers
        // before them are counted from the front and those after them from the back. From the end:
        // the phone app visible is the last, the maps second to last, the camera's title third,
        // the camera visible fourth.
        GameRun run = JugarSinFallos(
            Abrir() + "tap " + kCajas + "CajaPrivada\nwait 0.2\n" + Escribir(Minusculas(clave)) +
            "visible " + kCajas + "CajaPrivada/Candado\nwait 0.8\ntext " +
            "Movil/Banner/Notificacion/TituloNotificacion\n"
            "text Movil/Banner/Notificacion/TextoNotificacion\n"
            // The box opens on the next tap; the banner goes after its time, and no second one.
            "tap " +
            kCajas + "CajaPrivada\nwait 0.2\ndump " + kApp +
            "/Detalle/Privado\nkey back\nwait 6\nsounds\nprefs\n"
            "tap " +
            kApp + "/Bar/Atras\nwait 0.5\n" +
            "tap #IconoCamara\nwait 0.5\nvisible Movil/Apps/AppCamara\n"
            "text Movil/Apps/AppCamara/Bar/Titulo\n"
            "tap Movil/Apps/AppCamara/Bar/Atras\nwait 0.5\n"
            "tap #IconoMapas\nwait 0.5\nvisible Movil/Apps/AppMapas\n"
            "tap Movil/Apps/AppMapas/Bar/Atras\nwait 0.5\n"
            "tap #IconoTelefono\nwait 0.5\nvisible Movil/Apps/AppTelefono\nquit\n");
        ASSERT_GE(run.lines.size(), 6u) << run.transcript();
        EXPECT_EQ(run.lines[0], "false") << "the padlock goes at once";
        // The camera app's own name, as its bar shows it once open, titles the banner.
        EXPECT_EQ(run.lines[1], run.lines[run.lines.size() - 3]);
        EXPECT_EQ(run.lines[2], idioma.lang
                                    ? "It seems that the problem in the camera and phone app has "
                                      "been fixed"
                                    : "Parece que tu cámara y la aplicación teléfono vuelven a "
                                      "funcionar");
        std::string todo;
        for (const std::string& l : run.lines)
            todo += l + "\n";
        EXPECT_NE(todo.find(idioma.lang ? "verdad_en.png" : "verdad_es.png"), std::string::npos);
        // "sounds" is asked after the six-second wait, so a second banner held back until the
        // first had gone would be counted too.
        EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "oneshot sounds/notificacion.ogg"),
                  1)
            << "one banner";
        // Only the private box's key may be set; the design box is still locked.
        EXPECT_TRUE(Tiene(run, "DROPBOX_BLOQUEADO2=1"));
        EXPECT_FALSE(Tiene(run, "DROPBOX_BLOQUEADO1=1"));
        EXPECT_EQ(run.lines[run.lines.size() - 4], "true");
        EXPECT_EQ(std::vector<std::string>(run.lines.end() - 2, run.lines.end()),
                  (std::vector<std::string>{"true", "true"}))
            << run.transcript();

        // At the next launch the padlock is gone and the box opens at once.
        GameRun despues =
            JugarSinFallos(Abrir() + "visible " + kCajas + "CajaPrivada/Candado\ntap " + kCajas +
                           "CajaPrivada\nwait 0.2\nvisible " + kApp + "/Detalle/Privado\nquit\n");
        // The tap leads straight to the content with no code typed, so the open state came from
        // the saved progress.
        EXPECT_EQ(despues.lines, (std::vector<std::string>{"false", "true"}));
    }
}

TEST_F(BoxToBoxGameTest, ThePrivateBoxsBannerIsDroppedWhileAnotherShows) {
    const Idioma& idioma = kIdiomas[0];
    Preparar(idioma, "aviso", {{"ZV2_DROPBOX", 1}, {"ZV2_MAPAS", 1}});
    // A separate run just to learn the code, so that the timed run below does not spend its
    // banner's seconds in the clue panel.
    GameRun pista = JugarSinFallos(Abrir() + SolucionDeCaja("CajaPrivada", idioma) + "quit\n");
    ASSERT_EQ(pista.lines.size(), 3u) << pista.transcript();
    // The mobile data switched on raises the chat app's banner; the box opens while it shows.
    const std::string datos(kDatosMoviles);
    // Cuts the shared script just after the tap on the switch. The search gives where that command
    // begins, and adding its length keeps the command itself; whatever the script does afterwards
    // is dropped so that the banner is still up when the box opens.
    const std::string hastaElInterruptor =
        datos.substr(0, datos.find("tap #DataSwitch\n") + std::string("tap #DataSwitch\n").size());
    // The waits between the switch and the reading of the banner's title add up to 1.9 s (0.5,
    // 0.5, 0.5, 0.2 and the 0.2 inside Escribir). Lengthening them could let the chat's banner go
    // first, and the test would then no longer have two banners meeting.
    GameRun run = JugarSinFallos(
        std::string(kAbrir) + hastaElInterruptor + "wait 0.5\nkey back\nwait 0.5\n" +
        "tap #IconoBoxToBox\nwait 0.5\ntap " + kCajas + "CajaPrivada\nwait 0.2\n" +
        Escribir(pista.lines[2]) + "visible " + kCajas + "CajaPrivada/Candado\n" +
        "text Movil/Banner/Notificacion/TituloNotificacion\nwait 6\nsounds\nprefs\nquit\n");
    ASSERT_GE(run.lines.size(), 2u) << run.transcript();
    EXPECT_EQ(run.lines[0], "false") << "the box opens all the same";
    EXPECT_EQ(run.lines[1], "Witzapp") << "the banner showing is the chat app's";
    // The one sound is the chat banner's. After six more seconds there is still no second, so the
    // box's banner is discarded and not queued.
    EXPECT_EQ(std::count(run.lines.begin(), run.lines.end(), "oneshot sounds/notificacion.ogg"), 1);
    // Losing the banner does not lose the progress: the box is saved as open.
    EXPECT_TRUE(Tiene(run, "DROPBOX_BLOQUEADO2=1"));
}

}  // namespace
}  // namespace zvtest
