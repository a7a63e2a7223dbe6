// The recipe site through the game: its one recipe in the player's language, the page put away
// whenever the app is left, and the login's clues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/docs/recipes/RecetasTextos.h"
#include "shell/Language.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

constexpr const char* kApp = "Movil/Apps/AppRecetas";

class RecipesGameTest : public PhoneFixture {
  protected:
    // The player is past the intro and the site's login.
    void Preparar(int _lang) {
        // Each call sets only its own keys, so the recipe key joins the language and intro keys.
        // Both have to be stored before the launch that reads them.
        YaPresentado(_lang);
        Guardar({{"ZV2_RECETAS", 1}});
    }
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoRecetas\nwait 0.5\n"; }
    // Adds two lines to the output, the Spanish page first: "true", "false" means that only the
    // Spanish one shows.
    static std::string Paginas() {
        const std::string contenido = std::string(kApp) + "/Detalle/Scroll/Contenido/";
        return "visible " + contenido + "RecetaEs\nvisible " + contenido + "RecetaEn\n";
    }
};

// Asks for both pages before and after the tap, so a page that shows too early fails as surely as
// the wrong one. The six expected lines are the list entry, the two pages hidden, the two pages
// after the tap, and then the title and heading of the open page.
TEST_F(RecipesGameTest, TheRecipeOpensOnThePageOfThePlayersLanguage) {
    struct Caso {
        int lang;
        std::vector<std::string> esperado;
    };
    // Both cases play on the same data folder; Preparar overwrites the language stored for the
    // first one.
    for (const Caso& c :
         {Caso{0,
               {"Pizza con atún", "false", "false", "true", "false", "Pizza con atún",
                "Ingredientes"}},
          Caso{1,
               {"Tuna Pizza", "false", "false", "false", "true", "Tuna Pizza", "Ingredients"}}}) {
        Preparar(c.lang);
        const std::string pagina = std::string(kApp) + "/Detalle/Scroll/Contenido/" +
                                   (c.lang ? "RecetaEn" : "RecetaEs") + "/Pagina/";
        GameRun run = JugarSinFallos(Abrir() + "text #EntradaReceta\n" + Paginas() +
                                     "tap #EntradaReceta\n" + Paginas() + "text " + pagina +
                                     "Titulo\ntext " + pagina + "Ingredientes\nquit\n");
        EXPECT_EQ(run.lines, c.esperado) << "language " << c.lang;
    }
}

TEST_F(RecipesGameTest, TheIngredientsShowTheirGramsLineByLine) {
    Preparar(0);
    const std::string tarjeta =
        std::string(kApp) + "/Detalle/Scroll/Contenido/RecetaEs/Pagina/Ingredientes/Nombres";
    GameRun run = JugarSinFallos(Abrir() + "tap #EntradaReceta\ntext " + tarjeta + "\ntext " +
                                 tarjeta + "/Cantidades\nquit\n");
    // Stops here on a wrong count, as the checks below index both lines.
    ASSERT_EQ(run.lines.size(), 2u) << run.transcript();
    EXPECT_EQ(run.lines[0],
              "Masa\\nHarina de fuerza\\nAgua templada\\nAceite de oliva\\nLevadura fresca\\nSal"
              "\\n\\nPara cubrir\\nTomate triturado\\nAtún en aceite, escurrido\\nMozzarella"
              "\\nCebolla\\nOrégano");
    // Quantities sit on the lines of their ingredients; the group titles have none.
    EXPECT_EQ(
        run.lines[1],
        "\\n500 g\\n300 g\\n30 g\\n10 g\\n10 g\\n\\n\\n200 g\\n160 g\\n125 g\\nmedia\\nal gusto");
}

// Goes back twice, by the bar's arrow and then by the back key, before tapping the icon again. The
// main view must then show with both pages hidden, and opening the recipe must bring back the
// English page alone.
TEST_F(RecipesGameTest, LeavingTheAppPutsThePageAwayUntilTheRecipeIsOpenedAgain) {
    Preparar(1);
    const std::string atras = std::string("tap ") + kApp + "/Bar/Atras\n";
    GameRun run = JugarSinFallos(Abrir() + "tap #EntradaReceta\n" + atras + "key back\n" +
                                 "tap #IconoRecetas\nwait 0.5\nvisible " + kApp + "/Principal\n" +
                                 Paginas() + "tap #EntradaReceta\n" + Paginas() + "quit\n");
    EXPECT_EQ(run.lines, (std::vector<std::string>{"true", "false", "false", "false", "true"}));
}

// Calls YaPresentado and not Preparar: the recipe key must stay unset, so that the site's login is
// still to be passed.
TEST_F(RecipesGameTest, TheLoginOffersItsTwoCluesAndTheSolution) {
    for (int lang : {0, 1}) {
        YaPresentado(lang);
        std::string script =
            std::string(kAbrir) + "tap #IconoRecetas\nwait 0.5\ntap " + kApp + "/Bar/Pista\n";
        // The clue panel is opened once, before this loop. Each alert is accepted before the next
        // button is tapped, and each button adds two lines, title and then message.
        for (const char* boton : {"#Pista1", "#Pista2", "#PistaSolucion"})
            script +=
                std::string("tap ") + boton +
                "\ntext Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n"
                "tap Movil/Alertas/AlertView/Aceptar\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        // Taken from the game's own text tables, so a reworded clue needs no change here. What is
        // checked is the order, the language and the titles: PISTA for both clues, SOLUCION for
        // the last.
        const std::vector<std::string> esperado = {
            zv::Language::PISTA[lang],    zv::RecetasTextos::DESBLOQUEO_PISTA_1[lang],
            zv::Language::PISTA[lang],    zv::RecetasTextos::DESBLOQUEO_PISTA_2[lang],
            zv::Language::SOLUCION[lang], zv::RecetasTextos::DESBLOQUEO_PISTA_SOLUCION[lang]};
        EXPECT_EQ(run.lines, esperado) << "language " << lang;
    }
}

}  // namespace
}  // namespace zvtest
