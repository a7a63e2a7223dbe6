// What the app frame does that a script cannot read from outside: the clue position each panel
// button asks its app for, and the locks and dialog that no screen of the phone places yet.
#include <gtest/gtest.h>

#include <string>

#include "Respuestas.h"
#include "apps/framework/AlertViewInput.h"
#include "apps/framework/App.h"
#include "apps/framework/BloqueoRecetas.h"
#include "shell/KeyTextos.h"
#include "shell/MobileController.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

const std::string kGaleria = "Movil/Apps/AppGaleria";
// An app without a lock whose panel is the frame's own.
const std::string kCalculadora = "Movil/Apps/AppCalculadora";
const std::string kAbrir = "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 0\nup 1\n";

void IntroVista(eng::Preferences& p) {
    p.setInt(zv::KeyTextos::IDIOMA_KEY, 0);
    p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
}

// Each button of the panel, in turn: the position the app was asked for.
std::string Posiciones(TelefonoEnProceso& t, const std::string& _app) {
    std::string out;
    for (const char* boton : {"#Pista1", "#Pista2", "#PistaSolucion"}) {
        t.Jugar(std::string("tap ") + boton + "\n");
        out += std::to_string(t.Componente<zv::App>(_app)->adDeseado);
        // An app that shows its clue covers the panel with the alert: the player closes it.
        if (eng::Object* alerta = t.Buscar("Movil/Alertas/AlertView");
            alerta && alerta->activeInHierarchy())
            t.Jugar("tap Movil/Alertas/AlertView/Aceptar\n");
    }
    return out;
}

TEST(PanelPistasKinds, TheLockAsksForFourToSixAndTheGameForOneToThree) {
    TelefonoEnProceso t(IntroVista);
    ASSERT_EQ(t.Errores(), "");
    t.Jugar(kAbrir + "tap #IconoGaleria\ntap " + kGaleria + "/Bar/Pista\n");
    EXPECT_EQ(Posiciones(t, kGaleria), "456");

    // Unlocked, the same app's clue button asks for the game's clues.
    t.Jugar("tap #CerrarPistas\ntap " + kGaleria + "/Bloqueo/Campo\ntype " +
            zv::Respuestas::GALERIA.es + "\ntap " + kGaleria + "/Bloqueo/Verificar\n");
    ASSERT_FALSE(t.Buscar(kGaleria + "/Bloqueo")->activeSelf());
    t.Componente<zv::App>(kGaleria)->OnClickPanelPistas();
    EXPECT_EQ(Posiciones(t, kGaleria), "123");
    EXPECT_EQ(t.Fallos(), 0);
}

TEST(PanelPistasKinds, AnAppWithoutALockGetsTheGameAndAnotherKindKeepsTheOldActions) {
    TelefonoEnProceso t(IntroVista);
    t.Jugar(kAbrir + "tap #IconoCalculadora\n");
    // Its clue button is hidden (nothing to help with until it is needed): the frame's own
    // request, as the button would make it.
    t.Componente<zv::App>(kCalculadora)->OnClickPanelPistas();
    EXPECT_EQ(Posiciones(t, kCalculadora), "123");

    // A kind the base does not know only shows the panel: its buttons still ask the calculator.
    auto* galeria = t.Componente<zv::App>(kGaleria);
    galeria->adDeseado = 0;
    t.Jugar("tap #CerrarPistas\n");
    galeria->OpenPanelPistas("otro");
    EXPECT_TRUE(t.Buscar("Movil/AlertClue")->activeSelf());
    t.Componente<zv::App>(kCalculadora)->adDeseado = 0;
    t.Jugar("tap #Pista2\n");
    EXPECT_EQ(t.Componente<zv::App>(kCalculadora)->adDeseado, 2);
    EXPECT_EQ(galeria->adDeseado, 0);
}

TEST(BloqueoCamara, ItTakesTheAnswerItWasGivenAndKeepsItsOwnKey) {
    TelefonoEnProceso t(IntroVista);
    eng::Object* camara = t.Injertar("test/camara.xml", "Movil/Apps");
    ASSERT_NE(camara, nullptr) << t.Errores();
    t.Jugar(kAbrir);
    zv::MobileController::controller->OpenApp(camara);
    const std::string app = "Movil/Apps/AppCamaraConBloqueo";
    // The placeholder is the lock's own text; a wrong answer is refused.
    EXPECT_EQ(t.Jugar("frames 1\ntext " + app + "/Bloqueo/Campo/Placeholder\ntap " + app +
                      "/Bloqueo/Campo\ntype objetiv\ntap " + app +
                      "/Bloqueo/Entrar\ntext Movil/Alertas/AlertView/Titulo\ntap =ACEPTAR\n"),
              "CONTRASEÑA\nERROR\n");
    t.Jugar("tap " + app + "/Bloqueo/Campo\ntype O\ntap " + app + "/Bloqueo/Entrar\n");
    EXPECT_FALSE(t.Buscar(app + "/Bloqueo")->activeSelf());
    EXPECT_TRUE(t.Prefs().hasKey("ZV2_CAMARA"));
    // The camera keeps its clue button: its clue is about the filters.
    EXPECT_TRUE(t.Buscar(app + "/Bar/Pista")->activeSelf());
    EXPECT_EQ(t.Fallos(), 0);
}

TEST(BloqueoRecetas, TheUserNameMustBeTypedInItsExactCase) {
    TelefonoEnProceso t(IntroVista);
    const std::string app = "Movil/Apps/AppRecetas";
    t.Jugar(kAbrir + "tap #IconoRecetas\n");
    auto* bloqueo = t.Componente<zv::BloqueoRecetas>(app + "/Bloqueo");
    ASSERT_NE(bloqueo, nullptr);
    // A user name with letters, to see that its case counts while the password's does not.
    bloqueo->userKey = zv::LocalizedText{"HugoS", "HugoS"};
    const std::string intento = "tap " + app + "/Bloqueo/Campo\ntype hugoSORIANO\ntap " + app +
                                "/Bloqueo/Usuario\ntype hugos\ntap " + app + "/Bloqueo/Entrar\n";
    EXPECT_EQ(t.Jugar(intento + "text Movil/Alertas/AlertView/Mensaje\ntap =ACEPTAR\n"),
              "Usuario o contraseña incorrecta, vuelva a intentarlo de nuevo\n");
    EXPECT_TRUE(t.Buscar(app + "/Bloqueo")->activeSelf());
    t.Jugar("tap " + app + "/Bloqueo/Usuario\nkey backspace\nkey backspace\nkey backspace\n" +
            "key backspace\nkey backspace\ntype HugoS\ntap " + app + "/Bloqueo/Entrar\n");
    EXPECT_FALSE(t.Buscar(app + "/Bloqueo")->activeSelf());
    EXPECT_TRUE(t.Prefs().hasKey(zv::KeyTextos::RECETAS_DESBLOQUEO));
    EXPECT_EQ(t.Fallos(), 0);
}

TEST(AlertViewInput, EveryOpeningStartsEmptyAndOnlyTheRightAnswerRunsTheAction) {
    TelefonoEnProceso t(IntroVista);
    eng::Object* dialogo = t.Injertar("layouts/alertinput.xml", "Movil");
    ASSERT_NE(dialogo, nullptr) << t.Errores();
    auto* input = dialogo->getComponent<zv::AlertViewInput>();
    int abiertos = 0, pistas = 0;
    t.Jugar(kAbrir);
    input->AVI_Setter(
        "BLOQUEADO", "Primera", "Clave", [&] { ++abiertos; }, [&] { ++pistas; });
    dialogo->setActive(true);
    EXPECT_EQ(t.Jugar("frames 1\n"
                      "text Movil/AlertInput/Tarjeta/Verificar\n"
                      "text Movil/AlertInput/Tarjeta/Cerrar\n"
                      "tap Movil/AlertInput/Tarjeta/Campo\ntype clav\n"
                      "tap Movil/AlertInput/Tarjeta/Verificar\n"
                      "text Movil/Alertas/AlertView/Mensaje\ntap =ACEPTAR\n"
                      "tap Movil/AlertInput/Tarjeta/Pista\n"),
              "VERIFICAR\nCERRAR\nContraseña incorrecta, vuelva a intentarlo de nuevo\n");
    EXPECT_EQ(abiertos, 0);
    EXPECT_EQ(pistas, 1);
    EXPECT_TRUE(dialogo->activeSelf());

    // The second item: nothing of the first is left.
    input->AVI_Setter("BLOQUEADO", "Segunda", "otra", [&] { abiertos += 10; });
    EXPECT_EQ(t.Jugar("text Movil/AlertInput/Tarjeta/Descripcion\n"
                      "text Movil/AlertInput/Tarjeta/Campo/Escrito\n"
                      "tap Movil/AlertInput/Tarjeta/Pista\n"
                      "tap Movil/AlertInput/Tarjeta/Campo\ntype OTRA\n"
                      "tap Movil/AlertInput/Tarjeta/Verificar\n"),
              "Segunda\n\n");
    EXPECT_EQ(pistas, 1);
    EXPECT_EQ(abiertos, 10);
    EXPECT_FALSE(dialogo->activeSelf());
}

TEST(AlertViewInput, ADialogWithNoAnswerSetRefusesAnEmptyField) {
    TelefonoEnProceso t(IntroVista);
    eng::Object* dialogo = t.Injertar("layouts/alertinput.xml", "Movil");
    ASSERT_NE(dialogo, nullptr) << t.Errores();
    t.Jugar(kAbrir);
    dialogo->getComponent<zv::AlertViewInput>()->AVI_Reset();
    dialogo->setActive(true);
    EXPECT_EQ(t.Jugar("tap Movil/AlertInput/Tarjeta/Verificar\n"
                      "visible Movil/Alertas/AlertView\nvisible Movil/AlertInput\n"),
              "true\ntrue\n");
}

}  // namespace
}  // namespace zvtest
