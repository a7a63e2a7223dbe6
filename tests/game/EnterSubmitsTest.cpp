// Enter on a desktop keyboard, the done key of a phone's keyboard: the focused password field
// is checked as its check button would check it.
#include <gtest/gtest.h>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

struct Campo {
    const char* name;
    const char* icono;
    // The field typed into, from the scene root.
    const char* campo;
};

const Campo kCampos[] = {
    {"GalleryPassword", "#IconoGaleria", "Movil/Apps/AppGaleria/Bloqueo/Campo"},
    {"NotesPassword", "#IconoNotas", "Movil/Apps/AppNotas/Bloqueo/Campo"},
    {"InternetPassword", "#IconoInternet", "Movil/Apps/AppInternet/Bloqueo/Campo"},
    {"RecipesUser", "#IconoRecetas", "Movil/Apps/AppRecetas/Bloqueo/Usuario"},
    {"RecipesPassword", "#IconoRecetas", "Movil/Apps/AppRecetas/Bloqueo/Campo"},
};

class EnterSubmits : public PhoneFixture, public ::testing::WithParamInterface<Campo> {};
using EnterSubmitsDialog = PhoneFixture;

TEST_P(EnterSubmits, TheFocusedFieldIsCheckedLikeItsButton) {
    YaPresentado();
    GameRun run = JugarSinFallos(std::string(kAbrir) + "tap " + GetParam().icono +
                                 "\nwait 0.5\ntap " + GetParam().campo +
                                 "\ntype 12 nada\nvisible Movil/Alertas/AlertView\n"
                                 "key enter\nvisible Movil/Alertas/AlertView\n"
                                 "text Movil/Alertas/AlertView/Titulo\n"
                                 // Away from the field, Enter checks nothing.
                                 "tap =ACEPTAR\nwait 0.5\nkey enter\n"
                                 "visible Movil/Alertas/AlertView\nquit\n");
    ASSERT_EQ(run.lines.size(), 4u) << run.transcript();
    EXPECT_EQ(run.lines[0], "false");
    EXPECT_EQ(run.lines[1], "true") << "the wrong answer is refused, as by the button";
    EXPECT_EQ(run.lines[2], "ERROR");
    EXPECT_EQ(run.lines[3], "false");
}

INSTANTIATE_TEST_SUITE_P(Cases, EnterSubmits, ::testing::ValuesIn(kCampos),
                         [](const auto& info) { return std::string(info.param.name); });

// A locked document's password dialog inside its app: Enter checks it, and the back key closes
// first the refusal, then the dialog (its close button), and only then leaves the app.
TEST_F(EnterSubmitsDialog, ThePasswordDialogOfALockedDocument) {
    YaPresentado();
    Guardar({{"ZV2_DOCUMENTOS", 1}});
    const std::string dialogo = "Movil/Apps/AppDocumentos/AlertInputDocumentos";
    GameRun run = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\ntap #DocBilletes\nwait 0.5\n" +
        "visible " + dialogo + "\ntap " + dialogo + "/Tarjeta/Campo\ntype nada\nkey enter\n" +
        "visible Movil/Alertas/AlertView\n"
        "key back\nvisible Movil/Alertas/AlertView\nvisible " +
        dialogo + "\n" + "key back\nvisible " + dialogo + "\nvisible Movil/Apps/AppDocumentos\n" +
        "key back\nvisible Movil/Apps/AppDocumentos\nquit\n");
    EXPECT_EQ(run.lines,
              (std::vector<std::string>{"true", "true", "false", "true", "false", "true", "false"}))
        << run.transcript();
}

}  // namespace
}  // namespace zvtest
