// The recipe site hidden by the phone itself while a recipe is open (no back press): the next
// visit starts at the list, with no page left behind.
#include <gtest/gtest.h>

#include <string>

#include "shell/KeyTextos.h"
#include "shell/MobileController.h"
#include "tests/framework/TelefonoEnProceso.h"

namespace zvtest {
namespace {

TEST(RecetasOcultas, AnAppHiddenFromItsRecipeOpensAgainAtTheList) {
    TelefonoEnProceso t([](eng::Preferences& p) {
        p.setInt(zv::KeyTextos::IDIOMA_KEY, 0);
        p.setInt(zv::KeyTextos::ENTRADILLA_KEY, 1);
        p.setInt(zv::KeyTextos::RECETAS_DESBLOQUEO, 1);
    });
    ASSERT_EQ(t.Errores(), "");
    const std::string app = "Movil/Apps/AppRecetas";
    const std::string pagina = app + "/Detalle/Scroll/Contenido/RecetaEs";
    t.Jugar(
        "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 0\nup 1\n"
        "tap #IconoRecetas\ntap #EntradaReceta\n");
    ASSERT_TRUE(t.Buscar(pagina)->activeInHierarchy());
    zv::MobileController::controller->ActivarPrincipal();
    EXPECT_EQ(t.Jugar("frames 1\ntap #IconoRecetas\nvisible " + app + "/Principal\nvisible " + app +
                      "/Detalle\nvisible " + pagina + "\n"),
              "true\nfalse\nfalse\n");
    EXPECT_EQ(t.Fallos(), 0);
}

}  // namespace
}  // namespace zvtest
