// Pasting as a phone player does: a text field held down while something is copied offers a
// small "Pegar" / "Paste" bubble above it; a tap on the bubble types what was copied, made one
// line and cut to the field's limit; a short press, a tap elsewhere or the back key leave the
// field as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

const std::string kCampo = "Movil/Apps/AppGaleria/Bloqueo/Campo";
const std::string kBurbuja = "Movil/Pegar/BurbujaPegar";

// Holds `_selector` down for `_segundos` and lets go.
std::string Mantener(const std::string& _selector, double _segundos = 0.6) {
    return "down 0 " + _selector + "\nwait " + std::to_string(_segundos) + "\nup 0\n";
}

std::string Vaciar(const std::string& _campo) {
    std::string s = "tap " + _campo + "\n";
    for (int i = 0; i < 70; ++i)
        s += "key backspace\n";
    return s;
}

class PasteGameTest : public PhoneFixture {};

TEST_F(PasteGameTest, AHeldFieldOffersWhatWasCopiedAndTheBubbleTypesItAsOneLine) {
    struct Caso {
        const char* escrito;   // typed before the paste
        std::string copiado;   // the clipboard, as the driver takes it ("\n" a line break)
        std::string esperado;  // the field afterwards
    };
    const std::vector<Caso> casos = {
        {"", "uno\\ndos", "uno dos"},
        // What a copied line brings round it goes; the spaces the player copied stay.
        {"", "\t1903VL\r\\n", "1903VL"},
        {"", " 1903 VL ", " 1903 VL "},
        {"",
         "a\x01"
         "b\x1b"
         "c\x7f",
         "abc"},
        // Invisible marks a web page copies with its words.
        {"", "19\u200B03VL\uFEFF", "1903VL"},
        {"", "ñandú 😀", "ñandú 😀"},
        // After what was typed, and no further than the field's limit.
        {"19", "03vl", "1903vl"},
        {"ab", std::string(100, 'x'), "ab" + std::string(62, 'x')},
    };
    YaPresentado(0);
    std::string script = std::string(kAbrir) + "tap #IconoGaleria\nwait 0.5\n";
    for (const Caso& c : casos) {
        script += Vaciar(kCampo);
        if (*c.escrito) script += std::string("type ") + c.escrito + "\n";
        script += "clipboard " + c.copiado + "\n" + Mantener(kCampo) + "visible " + kBurbuja +
                  "\ntap " + kBurbuja + "\ntext " + kCampo + "\nvisible " + kBurbuja + "\n";
    }
    GameRun run = JugarSinFallos(script + "quit\n");
    std::vector<std::string> esperado;
    for (const Caso& c : casos)
        esperado.insert(esperado.end(), {"true", c.esperado, "false"});
    EXPECT_EQ(run.lines, esperado) << run.transcript();
}

// The rectangle "x y w h" of the first element named `_nombre` in a run's `dump` answers from
// line `_desde` on; false when there is none.
bool Rectangulo(const GameRun& _run, size_t _desde, const std::string& _nombre, int (&_r)[4]) {
    const std::string patron = "%*[^\"]\"" + _nombre + "\" rect=\"%d %d %d %d";
    for (size_t i = _desde; i < _run.lines.size(); ++i)
        if (_run.lines[i].find("name=\"" + _nombre + "\"") != std::string::npos)
            return std::sscanf(_run.lines[i].c_str(), patron.c_str(), &_r[0], &_r[1], &_r[2],
                               &_r[3]) == 4;
    return false;
}

TEST_F(PasteGameTest, TheBubbleSpeaksThePlayersLanguageAndComesUpOverTheField) {
    const std::string dialogo = "Movil/Apps/AppDocumentos/AlertInputDocumentos";
    for (int idioma : {0, 1}) {
        datos_ = tmp_.file("idioma" + std::to_string(idioma));
        YaPresentado(idioma);
        Guardar({{"ZV2_DOCUMENTOS", 1}});
        // A lock's field, then the tickets' dialog held while it still slides up.
        GameRun run = JugarSinFallos(
            std::string(kAbrir) + "tap #IconoGaleria\nwait 0.5\nclipboard 1903VL\n" +
            Mantener(kCampo) + "text " + kBurbuja + "\nkeyboard\ndump " + kBurbuja + "\ndump " +
            kCampo + "\nkey back\nkey back\nwait 0.5\ntap #IconoDocumentos\nwait 0.5\n" +
            "tap Movil/Apps/AppDocumentos/Principal/Lista/DocBilletes\nframes 7\n" +
            Mantener(dialogo + "/Tarjeta/Campo", 0.5) + "dump " + kBurbuja + "\ndump " + dialogo +
            "/Tarjeta/Campo\nquit\n");
        ASSERT_GE(run.lines.size(), 3u) << run.transcript();
        EXPECT_EQ(run.lines[0], idioma ? "Paste" : "Pegar");
        EXPECT_EQ(run.lines[1].rfind("open default", 0), 0u) << "the held field took the focus";
        size_t desde = 2;
        for (int vez = 0; vez < 2; ++vez) {
            // Just above the field, over its middle.
            int b[4], c[4];
            ASSERT_TRUE(Rectangulo(run, desde, "BurbujaPegar", b)) << run.transcript();
            ASSERT_TRUE(Rectangulo(run, desde, "Campo", c)) << run.transcript();
            EXPECT_LT(b[1] + b[3], c[1]) << vez;
            EXPECT_GT(b[1] + b[3], c[1] - 30) << vez;
            EXPECT_NEAR(b[0] + b[2] / 2, c[0] + c[2] / 2, 2) << vez;
            while (desde < run.lines.size() &&
                   run.lines[desde].find("name=\"Campo\"") == std::string::npos)
                ++desde;
            ++desde;
        }
    }
}

TEST_F(PasteGameTest, NothingIsPastedWithoutABubbleOrWhenThePlayerTurnsAway) {
    YaPresentado(0);
    GameRun run = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoGaleria\nwait 0.5\nclipboard 1903VL\n" +
        // A short press is a tap: the field, no bubble.
        Mantener(kCampo, 0.3) + "visible " + kBurbuja + "\nkeyboard\n" +
        // A tap beside the bubble takes it away with the focus, and types nothing.
        Mantener(kCampo) + "tapat 0.5 0.9\nvisible " + kBurbuja + "\nkeyboard\n" +
        // The back key only takes the bubble away: the app stays.
        Mantener(kCampo) + "key back\nvisible " + kBurbuja + "\nvisible Movil/Apps/AppGaleria\n" +
        // Nothing copied, or nothing a line would show: no bubble, the field still focused.
        "clipboard\n" + Mantener(kCampo) + "visible " + kBurbuja + "\nkeyboard\n" +
        "clipboard \\n\t\\n\n" + Mantener(kCampo) + "visible " + kBurbuja + "\n" + "text " +
        kCampo + "/Escrito\nquit\n");
    // Where the keyboard keeps the field does not matter here, only whether it is up.
    for (std::string& l : run.lines)
        if (l.rfind("open default", 0) == 0) l = "open default";
    EXPECT_EQ(run.lines,
              (std::vector<std::string>{"false", "open default", "false", "closed", "false", "true",
                                        "false", "open default", "false", ""}))
        << run.transcript();
}

// The notes' shopping line has no field: it shows what the keyboard holds. Held down, it opens
// the keyboard as its tap does and takes the paste there.
TEST_F(PasteGameTest, TheShoppingLineTakesAPasteThroughItsKeyboard) {
    const std::string compra = "Movil/Apps/AppNotas/Detalle/Compra";
    YaPresentado(0);
    Guardar({{"ZV2_NOTAS", 1}});
    GameRun run = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoNotas\nwait 0.5\ntap #NotaCompra\nwait 0.2\n" +
        "clipboard dos\\nmanos\n" + Mantener(compra + "/Anadir") + "keyboard\nvisible " + kBurbuja +
        "\ntap " + kBurbuja + "\nframes 1\ntext " + compra + "/Anadir/Escrito\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"open default", "true", "dos manos"}))
        << run.transcript();
}

TEST_F(PasteGameTest, ACodeCopiedFromTheCluesOpensThePasswordDialog) {
    const std::string app = "Movil/Apps/AppDocumentos";
    const std::string dialogo = app + "/AlertInputDocumentos";
    YaPresentado(1);
    Guardar({{"ZV2_DOCUMENTOS", 1}});
    // The tickets' code, as the solution of their clue panel shows it.
    GameRun pista = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\ntap " + app +
        "/Principal/Lista/DocBilletes\nwait 0.2\ntap " + dialogo +
        "/Tarjeta/Pista\ntap #PistaSolucion\ntext Movil/Alertas/AlertView/Mensaje\nquit\n");
    ASSERT_EQ(pista.lines.size(), 1u) << pista.transcript();
    const std::string codigo = pista.lines[0];
    ASSERT_FALSE(codigo.empty());
    // Copied with the line's end, as a copied line comes.
    GameRun run = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\ntap " + app +
        "/Principal/Lista/DocBilletes\nwait 0.2\nclipboard " + codigo + "\\n\n" +
        Mantener(dialogo + "/Tarjeta/Campo") + "tap " + kBurbuja + "\ntext " + dialogo +
        "/Tarjeta/Campo/Escrito\ntap " + dialogo + "/Tarjeta/Verificar\nwait 0.2\nvisible " +
        dialogo + "\nvisible " + app + "/Principal/Lista/DocBilletes/CandadoBilletes\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{codigo, "false", "false"})) << run.transcript();
}

}  // namespace
}  // namespace zvtest
