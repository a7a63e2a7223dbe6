// The phone's on-screen keyboard through the game: it comes up for the field tapped, keeping
// that field in view, and goes when the field's screen or dialog closes; an input method's word
// in the making shows in the field without being typed yet; a long paste is cut to a line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

// "x y w h" of the first element of a `dump` answer starting at line `_desde`.
std::string Rectangulo(const GameRun& _run, size_t _desde) {
    if (_desde >= _run.lines.size()) return "(no dump)";
    const std::string& linea = _run.lines[_desde];
    const size_t inicio = linea.find("rect=\"");
    if (inicio == std::string::npos) return "(no rect)";
    return linea.substr(inicio + 6, linea.find('"', inicio + 6) - inicio - 6);
}

class KeyboardGameTest : public PhoneFixture {
  protected:
    void SetUp() override { YaPresentado(); }
};

TEST_F(KeyboardGameTest, ItKeepsTheTappedFieldInViewAndGoesWithItsScreenOrDialog) {
    Guardar({{"ZV2_DOCUMENTOS", 1}});
    const std::string campo = "Movil/Apps/AppGaleria/Bloqueo/Campo";
    const std::string dialogo = "Movil/Apps/AppDocumentos/AlertInputDocumentos";
    GameRun run = JugarSinFallos(std::string(kAbrir) + "keyboard\ntap #IconoGaleria\nwait 0.5\n" +
                                 "tap " + campo + "\nkeyboard\ndump " + campo +
                                 "\n"
                                 // Leaving the app puts it away.
                                 "key back\nwait 0.5\nkeyboard\n"
                                 // So does closing a dialog with a field, by its back key.
                                 "tap #IconoDocumentos\nwait 0.5\ntap #DocBilletes\nwait 0.5\n"
                                 "tap " +
                                 dialogo + "/Tarjeta/Campo\nkeyboard\nkey back\nkeyboard\n" +
                                 "visible " + dialogo + "\nquit\n");
    ASSERT_GE(run.lines.size(), 7u) << run.transcript();
    EXPECT_EQ(run.lines[0], "closed");
    EXPECT_EQ(run.lines[1], "open default " + Rectangulo(run, 2)) << run.transcript();
    const std::vector<std::string> despues(run.lines.end() - 4, run.lines.end());
    EXPECT_EQ(despues[0], "closed") << run.transcript();
    EXPECT_EQ(despues[1].rfind("open default ", 0), 0u) << "kept in view too\n" << run.transcript();
    EXPECT_EQ(despues[2], "closed") << run.transcript();
    EXPECT_EQ(despues[3], "false") << run.transcript();
}

TEST_F(KeyboardGameTest, TheShoppingLineKeyboardGoesWhenThePlayerLeavesTheNotes) {
    Guardar({{"ZV2_NOTAS", 1}});
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoNotas\nwait 0.5\ntap #NotaCompra\nwait 0.2\n"
                                 "tap Movil/Apps/AppNotas/Detalle/Compra/Anadir\nkeyboard\n"
                                 "key back\nwait 0.2\nkey back\nwait 0.5\nkeyboard\nquit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"open default", "closed"})) << run.transcript();
}

TEST_F(KeyboardGameTest, AWordInTheMakingShowsButIsNotTypedAndAPasteIsCutToALine) {
    const std::string campo = "Movil/Apps/AppGaleria/Bloqueo/Campo";
    const std::string notas = "Movil/Apps/AppNotas/Bloqueo/Campo";
    GameRun run = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoGaleria\nwait 0.5\ntap " + campo +
        "\ntype 19\ncompose 03vl\ntext " + campo +
        "\nkey enter\nvisible Movil/Alertas/AlertView\ntap =ACEPTAR\ntap " + campo +
        // The word chosen is typed; an empty composition leaves nothing behind.
        "\ncompose 0\ncompose\ntext " + campo + "\ncompose 03\ntype 03VL\ntext " + campo +
        // A paste far longer than any answer ends at a line's length.
        "\nkey back\nwait 0.5\ntap #IconoNotas\nwait 0.5\ntap " + notas + "\ntype " +
        std::string(500, 'x') + "\ntype y\ntext " + notas + "\nquit\n");
    ASSERT_EQ(run.lines.size(), 5u) << run.transcript();
    EXPECT_EQ(run.lines[0], "1903vl");
    EXPECT_EQ(run.lines[1], "true") << "only what was typed (19) is checked, and refused";
    EXPECT_EQ(run.lines[2], "19");
    EXPECT_EQ(run.lines[3], "1903VL");
    EXPECT_EQ(run.lines[4], std::string(64, 'x'));
}

}  // namespace
}  // namespace zvtest
