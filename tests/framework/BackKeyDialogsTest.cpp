// The back key on an open dialog does what the dialog's own button does, and reaches the app
// only when no dialog is open: read in the test process, where an action can be counted.
#include <gtest/gtest.h>

#include <string>

#include "shell/KeyTextos.h"
#include "shell/MobileController.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

void IntroVista(eng::Preferences& p) {
    p.setInt(zv::KeyTextos::IDIOMA_KEY, 0);
    p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
}

struct Dialogo {
    const char* name;
    // Opens the dialogs, counting the runs of their accept actions.
    void (*abrir)(zv::ServiciosMovil&, int& _uno, int& _dos);
    // After each back: "one-button shown, two-button shown", then the two counts.
    std::vector<std::string> tras;
};

const Dialogo kDialogos[] = {
    {"OneButtonRunsItsAction",
     [](zv::ServiciosMovil& s, int& uno, int&) { s.AlertView("T", "M", [&uno] { ++uno; }); },
     {"false false 1 0"}},
    {"TwoButtonsTakeTheirCloseButton",
     [](zv::ServiciosMovil& s, int&, int& dos) {
         s.AletViewDobleOpcion("T", "M", [&dos] { ++dos; });
     },
     {"false false 0 0"}},
    {"TheTopmostFirst",
     [](zv::ServiciosMovil& s, int& uno, int& dos) {
         s.AlertView("T", "M", [&uno] { ++uno; });
         s.AletViewDobleOpcion("T", "M", [&dos] { ++dos; });
     },
     {"true false 0 0", "false false 1 0"}},
};

class BackKeyOnDialogs : public ::testing::TestWithParam<Dialogo> {};

TEST_P(BackKeyOnDialogs, ClosesThemAsTheirButtonWouldAndLeavesTheAppAlone) {
    TelefonoEnProceso t(IntroVista);
    ASSERT_EQ(t.Errores(), "");
    t.Jugar(
        "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 0\nup 1\ntap #IconoWitzapp\n"
        "wait 0.5\n");
    zv::ServiciosMovil* shell = zv::MobileController::controller;
    ASSERT_NE(shell, nullptr);
    int uno = 0, dos = 0;
    GetParam().abrir(*shell, uno, dos);
    for (const std::string& esperado : GetParam().tras) {
        const std::string visto = t.Jugar(
            "key back\nvisible Movil/Alertas/AlertView\n"
            "visible Movil/Alertas/AlertViewDoble\n");
        std::string estado = visto;
        for (char& c : estado)
            if (c == '\n') c = ' ';
        EXPECT_EQ(estado + std::to_string(uno) + " " + std::to_string(dos), esperado);
        // The app under the dialogs is still open.
        EXPECT_EQ(t.Jugar("visible Movil/Apps/AppWitzapp\n"), "true\n");
    }
    // With no dialog left, the key reaches the app: out of it, home.
    EXPECT_EQ(t.Jugar("key back\nvisible Movil/Apps/AppWitzapp\n"), "false\n");
    EXPECT_EQ(t.Fallos(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, BackKeyOnDialogs, ::testing::ValuesIn(kDialogos),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest
