// What the mail app does with inboxes the phone's own layout cannot show (more rows than
// messages, fewer rows than messages, a single picture for both languages), and the clue notice
// that only a tap on a button the player cannot see yet would raise.
#include <gtest/gtest.h>

#include <string>

#include "apps/docs/email/EmailController.h"
#include "shell/KeyTextos.h"
#include "shell/MobileController.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

const std::string kAbrir = "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 0\nup 1\n";

TelefonoEnProceso::Sembrar Progreso(int _idioma, bool _documentos) {
    return [_idioma, _documentos](eng::Preferences& p) {
        p.setInt(zv::KeyTextos::IDIOMA_KEY, _idioma);
        p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
        p.setInt(zv::KeyTextos::INTERNET_DESBLOQUEO, 1);
        p.setInt(zv::KeyTextos::CORREO_DESBLOQUEO, 1);
        if (_documentos) p.setInt(zv::KeyTextos::DOCUMENTOS_DESBLOQUEO, 1);
    };
}

// Opens a test inbox grafted among the phone's apps.
eng::Object* AbrirBandeja(TelefonoEnProceso& t, const std::string& _layout) {
    eng::Object* app = t.Injertar(_layout, "Movil/Apps");
    if (!app) return nullptr;
    t.Jugar(kAbrir);
    zv::MobileController::controller->OpenApp(app);
    t.Jugar("frames 1\n");
    return app;
}

TEST(EmailBandeja, RowsBeyondTheMessagesAreNotShownAndOnePictureServesBothLanguages) {
    for (int idioma : {0, 1}) {
        TelefonoEnProceso t(Progreso(idioma, false));
        ASSERT_NE(AbrirBandeja(t, "test/email_filas.xml"), nullptr) << t.Errores();
        const std::string app = "Movil/Apps/AppCorreoFilas";
        const std::string filas = app + "/Principal/Filas/";
        EXPECT_EQ(t.Jugar("visible " + filas + "Fila1\nvisible " + filas + "Fila2\nvisible " +
                          filas + "Fila3\ntext " + filas + "Fila2/Asunto\n"),
                  std::string("true\ntrue\nfalse\n") + (idioma ? "One picture\n" : "Una foto\n"));
        const std::string mensaje = app + "/Detalle/Mensaje/";
        EXPECT_EQ(t.Jugar("tap " + filas + "Fila2\ntext " + mensaje + "Cuerpo\nvisible " + mensaje +
                          "Adjunto\ntap " + app + "/Bar/Atras\ntap " + filas + "Fila1\nvisible " +
                          mensaje + "Adjunto\n"),
                  std::string(idioma ? "Second" : "Segundo") + "\ntrue\nfalse\n");
        EXPECT_EQ(t.Componente<zv::EmailController>(app)->currentEmail, 0);
        EXPECT_EQ(t.Fallos(), 0);
    }
}

TEST(EmailBandeja, MessagesBeyondTheRowsNeverAppear) {
    TelefonoEnProceso t(Progreso(0, false));
    ASSERT_NE(AbrirBandeja(t, "test/email_mensajes.xml"), nullptr) << t.Errores();
    const std::string app = "Movil/Apps/AppCorreoUnaFila";
    EXPECT_EQ(t.Jugar("text " + app + "/Principal/Filas/Fila1/Remitente\n"),
              "hola@pumurecipes.example\n");
    EXPECT_EQ(t.Buscar(app + "/Principal/Filas")->childCount(), 1u);
    EXPECT_EQ(t.Fallos(), 0);
}

TEST(EmailBandeja, AMissingAttachmentIsAFaultOfTheLayoutThatReadsTheMessages) {
    TelefonoEnProceso t(Progreso(0, false));
    EXPECT_EQ(t.Injertar("test/email_rotos.xml", "Movil/Apps"), nullptr);
    const std::string errores = t.Errores();
    // At the line of the attribute that names the messages.
    EXPECT_NE(errores.find("test/email_rotos.xml:7"), std::string::npos) << errores;
    EXPECT_NE(errores.find("images/email/no_existe.png"), std::string::npos) << errores;
}

TEST(EmailPistas, WithoutTheDocumentsTheClueButtonSaysSoAndClosingTheNoticeGoesBack) {
    TelefonoEnProceso t(Progreso(1, false));
    ASSERT_EQ(t.Errores(), "");
    const std::string app = "Movil/Apps/AppEmail";
    t.Jugar(kAbrir + "tap #IconoEmail\n");
    auto* correo = t.Componente<zv::EmailController>(app);
    ASSERT_NE(correo, nullptr);
    // From a message, the notice's accept closes the message; from the inbox, it leaves the app.
    t.Jugar("tap Movil/Apps/AppEmail/Principal/Scroll/Filas/FilaCorreo2\n");
    correo->OnClickPanelPistas();
    EXPECT_EQ(t.Jugar("text Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n"
                      "visible Movil/AlertClue\ntap Movil/Alertas/AlertView/Aceptar\n"
                      "visible " +
                      app + "/Detalle\nvisible " + app + "\n"),
              "ALERT\nClues not available. Come back later\nfalse\nfalse\ntrue\n");
    correo->OnClickPanelPistas();
    EXPECT_EQ(t.Jugar("tap Movil/Alertas/AlertView/Aceptar\nvisible " + app + "\n"), "false\n");
    EXPECT_EQ(t.Fallos(), 0);
}

}  // namespace
}  // namespace zvtest
