// The documents app through the game: its lock, each document opening its picture in the
// player's language, and the airline tickets behind their own code with their clue panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

// Plays the documents app by script and checks the answers. A test joins commands into one text
// and hands it to JugarSinFallos, and the questions in it (visible, text, dump, prefs) answer in
// run.lines in script order, while taps, typing and waits add nothing. Many checks go by position,
// so a question added to a script or a helper moves the indexes after it. Runs in a row can share
// their saved data, which is how a later launch finds the tickets already open. The codes are read
// from the game's own clues, not written here.
const std::string kApp = "Movil/Apps/AppDocumentos";
const std::string kLista = kApp + "/Principal/Lista/";
const std::string kDialogo = kApp + "/AlertInputDocumentos";
// Adds two answers, the title and then the message, so each use takes up two places in run.lines.
const std::string kAlerta =
    "text Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n";

struct Idioma {
    int lang;
    const char* codigo;  // the folder of the language's pictures
    const char* aceptar;
};
// The order matters: a language's position equals its lang, and the tickets test fills a list of
// codes in this order and then indexes it by lang.
const Idioma kIdiomas[] = {{0, "es", "ACEPTAR"}, {1, "en", "ACCEPT"}};

std::string Mayusculas(std::string _s) {
    std::transform(_s.begin(), _s.end(), _s.begin(), ::toupper);
    return _s;
}

bool Contiene(const std::string& _linea, const std::string& _trozo) {
    return _linea.find(_trozo) != std::string::npos;
}

class DocumentsGameTest : public PhoneFixture {
  protected:
    // Gives each language its own data folder, so what one saves is not found by the other. The
    // folder is chosen first, before anything is stored. ZV2_DOCUMENTOS is set whatever the caller
    // passes, so the app opens on its list and not on its lock.
    void Preparar(const Idioma& _idioma, std::map<std::string, int> _claves = {}) {
        datos_ = tmp_.file(std::string("docs_") + _idioma.codigo);
        YaPresentado(_idioma.lang);
        _claves["ZV2_DOCUMENTOS"] = 1;
        Guardar(_claves);
    }
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\n"; }
    // The tickets' code, as the solution of their clue panel shows it.
    static std::string PedirCodigo(const Idioma& _idioma) {
        // Gives four answers: the panel is visible, its second clue is visible, then the alert's
        // title and its message. The message, at index 3, is the code. The panel is closed at the
        // end, but the password dialog under it is not.
        return "tap " + kLista + "DocBilletes\nwait 0.2\ntap " + kDialogo +
               "/Tarjeta/Pista\nvisible " + kApp + "/PistasDocumentos\nvisible " + kApp +
               "/PistasDocumentos/Tarjeta/Pista2\ntap #PistaSolucion\n" + kAlerta +
               "tap =" + _idioma.aceptar + "\ntap #CerrarPistas\n";
    }
    static std::string Escribir(const std::string& _codigo) {
        // Needs the password dialog already open. It asks nothing, so it can go between questions
        // without moving their indexes.
        return "tap " + kDialogo + "/Tarjeta/Campo\ntype " + _codigo + "\ntap " + kDialogo +
               "/Tarjeta/Verificar\nwait 0.2\n";
    }
};

TEST_F(DocumentsGameTest, EachDocumentOpensItsPictureInThePlayersLanguage) {
    // The two lists go in pairs by position: DocCuadros is second and so is grids, so in English
    // its picture must be images/clues/documents/grids_en.png.
    const char* documentos[] = {"DocCalculadora", "DocCuadros", "DocAtajos", "DocCosas"};
    const char* dibujos[] = {"calculator", "grids", "shortcuts", "todo"};
    for (const Idioma& idioma : kIdiomas) {
        Preparar(idioma);
        std::string script = Abrir() + "visible " + kApp + "/Bar/Pista\n";
        // The back key returns to the list, where the next document's row can be tapped.
        for (const char* documento : documentos)
            script += "tap " + kLista + documento + "\nwait 0.2\ndump " + kApp +
                      "/Detalle\nkey back\nwait 0.2\n";
        script += "visible " + kApp + "/Principal\nquit\n";
        GameRun run = JugarSinFallos(script);
        ASSERT_FALSE(run.lines.empty());
        EXPECT_EQ(run.lines.front(), "false") << "the app is open: its clue button is gone";
        // Each dump shows one preview: the document's own picture, with what it reads.
        std::vector<std::string> hojas;
        for (const std::string& linea : run.lines)
            if (Contiene(linea, "name=\"Hoja\"")) hojas.push_back(linea);
        // A dump can run over several lines, so only the Hoja lines are kept. There must be
        // exactly four before the loop pairs hojas[i] with dibujos[i]; one missing or extra would
        // shift the pairs.
        ASSERT_EQ(hojas.size(), std::size(dibujos)) << run.transcript();
        for (size_t i = 0; i < hojas.size(); ++i) {
            EXPECT_TRUE(Contiene(hojas[i], std::string("images/clues/documents/") + dibujos[i] +
                                               "_" + idioma.codigo + ".png"))
                << hojas[i];
            EXPECT_TRUE(Contiene(hojas[i], "alt=\"")) << hojas[i];
        }
        EXPECT_EQ(run.lines.back(), "true");
    }
}

// Works in two passes, because each language's run also types the other's code as the wrong one:
// both codes must be known before either is tried.
TEST_F(DocumentsGameTest, TheTicketsOpenWithTheirLanguagesCodeAndOnlyOnTheNextTap) {
    std::vector<std::string> codigos;
    for (const Idioma& idioma : kIdiomas) {
        Preparar(idioma);
        GameRun pista = JugarSinFallos(Abrir() + PedirCodigo(idioma) + "quit\n");
        ASSERT_EQ(pista.lines.size(), 4u) << pista.transcript();
        EXPECT_EQ(pista.lines[0] + pista.lines[1], "truetrue");
        EXPECT_EQ(pista.lines[2], idioma.lang ? "SOLUTION" : "SOLUCIÓN");
        codigos.push_back(pista.lines[3]);
    }
    // Stops the test here if the codes are equal, since the wrong attempt below would then be a
    // right one.
    ASSERT_NE(codigos[0], codigos[1]) << "each language's airport page gives its own code";

    for (const Idioma& idioma : kIdiomas) {
        Preparar(idioma);
        const std::string propio = codigos[static_cast<size_t>(idioma.lang)];
        const std::string otro = codigos[static_cast<size_t>(1 - idioma.lang)];
        // The answers, by index: 0 and 1 the dialog's title and description, 2 and 3 the alert
        // after the wrong code, 4 the dialog still there, 5 the field on reopening, 6 to 9 the
        // dialog, padlock, list and detail after the right code, and from 10 on the dump followed
        // by the saved keys.
        GameRun run = JugarSinFallos(
            Abrir() + "tap " + kLista + "DocBilletes\nwait 0.2\ntext " + kDialogo +
            "/Tarjeta/Titulo\ntext " + kDialogo + "/Tarjeta/Descripcion\n" + Escribir(otro) +
            kAlerta + "tap =" + idioma.aceptar + "\nvisible " + kDialogo + "\n" +
            // Another tap opens the dialog empty; the code in capitals is right.
            "tap " + kDialogo + "/Tarjeta/Cerrar\ntap " + kLista + "DocBilletes\nwait 0.2\n" +
            "text " + kDialogo + "/Tarjeta/Campo/Escrito\n" + Escribir(Mayusculas(propio)) +
            "visible " + kDialogo + "\nvisible " + kLista + "DocBilletes/CandadoBilletes\n" +
            "visible " + kApp + "/Principal\nvisible " + kApp + "/Detalle\n" +
            // The next tap opens the tickets.
            "tap " + kLista + "DocBilletes\nwait 0.2\ndump " + kApp +
            "/Detalle/VistaBilletes\nprefs\nquit\n");
        // Ten single answers, then at least one line of dump and one of saved keys.
        ASSERT_GE(run.lines.size(), 12u) << run.transcript();
        EXPECT_EQ(run.lines[0], idioma.lang ? "BLOCKED" : "BLOQUEADO");
        EXPECT_FALSE(run.lines[1].empty());
        EXPECT_EQ(run.lines[2], "ERROR") << "the other language's code";
        EXPECT_EQ(run.lines[4], "true") << "the dialog stays after a wrong code";
        EXPECT_EQ(run.lines[5], "") << "and opens empty the next time";
        EXPECT_EQ(run.lines[6], "false") << "a right code closes the dialog";
        EXPECT_EQ(run.lines[7], "false") << "and takes the padlock away";
        EXPECT_EQ(run.lines[8], "true") << "the list stays in front";
        EXPECT_EQ(run.lines[9], "false");
        std::string vista;
        // The dump has no fixed number of lines, so everything from index 10 is joined and
        // searched as one text, saved keys included.
        for (size_t i = 10; i < run.lines.size(); ++i)
            vista += run.lines[i];
        EXPECT_TRUE(Contiene(vista, std::string("tickets_") + idioma.codigo + ".png")) << vista;
        // The value 1 goes with open tickets: it is stored once the right code is in, and the next
        // launch shows no padlock.
        EXPECT_TRUE(std::find(run.lines.begin(), run.lines.end(), "DOC_BLOQUEADO=1") !=
                    run.lines.end());
        // Where the boarding pass came from, only in the player's language.
        EXPECT_EQ(Contiene(vista, "InfoEs"), idioma.lang == 0) << vista;
        EXPECT_EQ(Contiene(vista, "InfoEn"), idioma.lang == 1) << vista;

        // At the next launch the padlock is gone and the tickets open at once.
        GameRun despues = JugarSinFallos(
            Abrir() + "visible " + kLista + "DocBilletes/CandadoBilletes\ntap " + kLista +
            "DocBilletes\nwait 0.2\nvisible " + kApp + "/Detalle/VistaBilletes\nquit\n");
        // Preparar is not called before this launch, so it starts from what the last run saved. No
        // code is typed: the first tap must show the tickets.
        EXPECT_EQ(despues.lines, (std::vector<std::string>{"false", "true"}));
    }
}

TEST_F(DocumentsGameTest, TheTicketsCluePanelOffersTwoCluesAndTheSolution) {
    Preparar(kIdiomas[0]);
    GameRun run = JugarSinFallos(Abrir() + "tap " + kLista + "DocBilletes\nwait 0.2\ntap " +
                                 kDialogo + "/Tarjeta/Pista\ntap #Pista1\n" + kAlerta +
                                 "tap =ACEPTAR\ntap #Pista2\n" + kAlerta + "tap =ACEPTAR\nquit\n");
    // Two alerts of two answers each: titles at 0 and 2, messages at 1 and 3.
    ASSERT_EQ(run.lines.size(), 4u) << run.transcript();
    EXPECT_EQ(run.lines[0], "PISTA");
    EXPECT_EQ(run.lines[2], "PISTA");
    EXPECT_FALSE(run.lines[1].empty());
    EXPECT_NE(run.lines[1], run.lines[3]);
}

// The answers are the list in front, the dialog gone, then the app gone and its icon back after a
// single back key. A closed dialog must not use up that key press.
TEST_F(DocumentsGameTest, ClosingTheLockedTicketsLeavesTheListAndOneBackLeavesTheApp) {
    Preparar(kIdiomas[0]);
    GameRun run = JugarSinFallos(Abrir() + "tap " + kLista + "DocBilletes\nwait 0.2\ntap " +
                                 kDialogo + "/Tarjeta/Cerrar\nvisible " + kApp +
                                 "/Principal\nvisible " + kDialogo + "\nkey back\nwait 0.2\n" +
                                 "visible " + kApp + "\nvisible #IconoDocumentos\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"true", "false", "false", "true"}));
}

TEST_F(DocumentsGameTest, TheLockOpensWithWhatItsSolutionClueSays) {
    // ZV2_DOCUMENTOS is not set here, so the app opens on its lock, and the clue button in the bar
    // offers that lock's clues.
    YaPresentado();
    GameRun pista = JugarSinFallos(std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\ntap " +
                                   kApp + "/Bar/Pista\ntap #PistaSolucion\n" + kAlerta + "quit\n");
    ASSERT_EQ(pista.lines.size(), 2u) << pista.transcript();
    const std::string marca = "Escribe: ";
    const size_t at = pista.lines[1].find(marca);
    ASSERT_NE(at, std::string::npos) << pista.lines[1];
    // A second launch, still locked since the first only read the clue. It types all that follows
    // the marker: with "Escribe: " at position 0, the text from position 9 on.
    GameRun run =
        JugarSinFallos(std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\ntap " + kApp +
                       "/Bloqueo/Campo\ntype " + pista.lines[1].substr(at + marca.size()) +
                       "\ntap " + kApp + "/Bloqueo/Verificar\nwait 0.2\nvisible " + kApp +
                       "/Bloqueo\nvisible " + kApp + "/Bar/Pista\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"false", "false"}));
}

// The screen rectangle "x y w h" of a `dump` line.
std::vector<float> Rectangulo(const std::string& _dump) {
    std::vector<float> r;
    std::string resto = _dump.substr(_dump.find("rect=\"") + 6);
    resto = resto.substr(0, resto.find('"'));
    size_t desde = 0;
    // For "0 240 1080 1680" the spaces are found at 1, 5 and 10. The fourth search finds none, and
    // substr then runs to the end of the text; the loop ends there, so the wrapped value of desde
    // is not used.
    for (int i = 0; i < 4; ++i) {
        size_t hasta = resto.find(' ', desde);
        r.push_back(std::stof(resto.substr(desde, hasta - desde)));
        desde = hasta + 1;
    }
    return r;
}

TEST_F(DocumentsGameTest, ADoubleTapZoomsInADragMovesThePageAndItNeverLeavesTheView) {
    Preparar(kIdiomas[0]);
    const std::string vista = kApp + "/Detalle/VistaCuadros";
    const std::string hoja = "dump " + vista + "/Hoja\n";
    // Gives six rectangles: the whole page, after two taps half a second apart, after the double
    // tap, after the short drag, after the far drag, and on reopening. The wait is what keeps the
    // first two taps from counting as one double tap.
    GameRun run = JugarSinFallos(
        Abrir() + "tap " + kLista + "DocCuadros\nwait 0.2\n" + hoja + "tap " + vista +
        "\nwait 0.5\ntap " + vista + "\n" + hoja + "tap " + vista + "\ntap " + vista + "\n" + hoja +
        "drag " + vista + " 200 -300\n" + hoja + "drag " + vista + " 4000 4000\n" + hoja +
        // Leaving the document shows it whole at the next opening.
        "key back\nwait 0.2\ntap " + kLista + "DocCuadros\nwait 0.2\n" + hoja + "quit\n");
    ASSERT_EQ(run.lines.size(), 6u) << run.transcript();
    const std::vector<float> entera = Rectangulo(run.lines[0]);
    EXPECT_EQ(Rectangulo(run.lines[1]), entera) << "two taps apart are no double tap";
    const std::vector<float> ampliada = Rectangulo(run.lines[2]);
    EXPECT_GT(ampliada[2], 2 * entera[2]);
    // Zoomed on the view's centre, the page grows about it.
    EXPECT_NEAR(ampliada[0] + ampliada[2] / 2, entera[0] + entera[2] / 2, 1);
    // This drag is short enough to stay within the limits, so the page moves by the full 200 and
    // 300.
    const std::vector<float> movida = Rectangulo(run.lines[3]);
    EXPECT_NEAR(movida[0] - ampliada[0], 200, 1);
    EXPECT_NEAR(movida[1] - ampliada[1], 300, 1) << "y up in the drag, down on the screen";
    // However far it is dragged, the page still covers the view (x 0 to 1080, y 240 to 1920).
    const std::vector<float> tope = Rectangulo(run.lines[4]);
    // Dragged far right and up, the page stops with its left edge on the view's left side (x = 0)
    // and its bottom edge, y plus height, on the view's bottom (1920).
    EXPECT_NEAR(tope[0], 0, 1);
    EXPECT_NEAR(tope[1] + tope[3], 1920, 1);
    EXPECT_EQ(Rectangulo(run.lines[5]), entera);
}

}  // namespace
}  // namespace zvtest
