// The browser through the game: its history list in each language, the fourth site that is gone,
// and every other site opening its page, in the player's language, under the notice that it
// cannot be refreshed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/docs/internet/InternetTextos.h"
#include "shell/Language.h"
#include "tests/game/Patron.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

using zv::InternetTextos;

constexpr const char* kApp = "Movil/Apps/AppInternet";

// Builds driver scripts out of shared pieces. Each visible, text or dump command adds its answer
// to the run's lines in script order, so an expected list has to follow the order of the questions
// exactly.
class InternetGameTest : public PhoneFixture {
  protected:
    // The player is past the intro and the browser's lock.
    void Preparar(int _lang) {
        YaPresentado(_lang);
        // This key is what opens the browser past its lock; the test of the lock's clues sets up
        // the phone without it.
        Guardar({{"ZV2_INTERNET", 1}});
    }
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoInternet\nwait 0.5\n"; }
    // Where the player stands: the list, the page shown (if any), the alert's texts.
    static std::string Estado() {
        // Asks seven questions, so each use adds seven lines: the list, the news, university and
        // airport pages in that order, then the alert, its title and its message. Changing the
        // order here changes every expected list built on it.
        return std::string("visible ") + kApp + "/Principal\nvisible " + kApp +
               "/Detalle/WebNoticias\nvisible " + kApp + "/Detalle/WebUniversidad\nvisible " +
               kApp + "/Detalle/WebAeropuerto\nvisible Movil/Alertas/AlertView\n" +
               "text Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n";
    }
};

TEST_F(InternetGameTest, TheHistoryListsTheFourSitesInThePlayersLanguage) {
    for (int lang : {0, 1}) {
        // Names the language in any failure of this round, including those raised inside the
        // helpers.
        SCOPED_TRACE(lang);
        Preparar(lang);
        GameRun run = JugarSinFallos(Abrir() + "text " + kApp +
                                     "/Principal/Recientes/Texto\n"
                                     "text #SitioNoticias\ntext #SitioUniversidad\n"
                                     "text #SitioAeropuerto\ntext #SitioEscapar\nquit\n");
        const std::vector<std::string> esperado = {
            InternetTextos::ULTIMAS_VISITA_INFO[lang], InternetTextos::ULTIMA_WEB_1[lang],
            InternetTextos::ULTIMA_WEB_2[lang], InternetTextos::ULTIMA_WEB_3[lang],
            InternetTextos::ULTIMA_WEB_4[lang]};
        // The whole list is compared, so a missing or an additional answer fails as well as a
        // wrong text.
        EXPECT_EQ(run.lines, esperado);
    }
}

TEST_F(InternetGameTest, TheFourthSiteIsNotFoundAndTheListStaysInFront) {
    Preparar(0);
    // The state is asked while the alert is still up. Only after that is it accepted, because it
    // has to be gone before the next entry is tapped.
    GameRun run = JugarSinFallos(Abrir() + "tap #SitioEscapar\n" + Estado() +
                                 "tap =ACEPTAR\nvisible Movil/Alertas/AlertView\n"
                                 // The list still answers: the next entry opens its page.
                                 "tap #SitioNoticias\nvisible " +
                                 kApp + "/Detalle/WebNoticias\nquit\n");
    // The first seven answers are the state: list shown, no page, alert shown with its title and
    // message. The eighth is the alert after accepting it, the ninth the news page opened from the
    // list.
    const std::vector<std::string> esperado = {"true",
                                               "false",
                                               "false",
                                               "false",
                                               "true",
                                               zv::Language::ERROR[0],
                                               InternetTextos::AVISO_NO_DISPONIBLE[0],
                                               "false",
                                               "true"};
    EXPECT_EQ(run.lines, esperado);
}

TEST_F(InternetGameTest, EveryOtherSiteOpensItsOwnPageUnderTheCannotRefreshNotice) {
    // One entry of the history and what it must open. The page flags keep the order in which the
    // state asks for the pages, so they can be copied straight into the expected answers.
    struct Caso {
        const char* entrada;
        std::vector<std::string> paginas;  // news, university, airport shown
        const char* direccion;
        // Points at the text with both languages, so a single table of cases serves both rounds;
        // the language picks the string when the answers are built.
        const zv::LocalizedText* url;
    };
    const Caso casos[] = {
        {"#SitioNoticias", {"true", "false", "false"}, "WebNoticias", &InternetTextos::WEB_1_URL},
        {"#SitioUniversidad",
         {"false", "true", "false"},
         "WebUniversidad",
         &InternetTextos::WEB_2_URL},
        {"#SitioAeropuerto",
         {"false", "false", "true"},
         "WebAeropuerto",
         &InternetTextos::WEB_3_URL},
    };
    for (int lang : {0, 1}) {
        Preparar(lang);
        // One after another in the same run, back to the list in between, so a page left shown
        // by the one before would be caught.
        std::string script = Abrir();
        // Each site gives eight answers: the seven of the state and the page's address. The notice
        // is accepted after those questions, since the state must still see it, and before the
        // back button is tapped.
        for (const Caso& c : casos)
            script += std::string("tap ") + c.entrada + "\n" + Estado() + "text " + kApp +
                      "/Detalle/" + c.direccion +
                      "/Direccion/Caja/Url\ntap =" + zv::Language::ACEPTAR[lang] + "\ntap " + kApp +
                      "/Bar/Atras\n";
        // Shows that the last back tap also returned to the list. With three sites of eight
        // answers, the run has 3 * 8 + 1 = 25 lines.
        script += "visible " + std::string(kApp) + "/Principal\nquit\n";
        GameRun run = JugarSinFallos(script);
        std::vector<std::string> esperado;
        for (const Caso& c : casos) {
            // The list is hidden while a page is open, so each group begins with false, followed
            // by the three page flags.
            esperado.push_back("false");
            esperado.insert(esperado.end(), c.paginas.begin(), c.paginas.end());
            esperado.insert(esperado.end(), {"true", zv::Language::AVISO[lang],
                                             InternetTextos::AVISO_RECARGA[lang], (*c.url)[lang]});
        }
        esperado.push_back("true");
        EXPECT_EQ(run.lines, esperado) << "language " << lang;
    }
}

TEST_F(InternetGameTest, EachPageIsWrittenInThePlayersLanguage) {
    // Holds fourteen answers in script order. The strings written out here pin the wording itself,
    // while those taken from the text table only check that the right entry is shown in the right
    // place.
    struct Caso {
        int lang;
        std::vector<std::string> esperado;
    };
    for (const Caso& c :
         {Caso{0,
               {"true", "false", "Diario del Turia", "Valencia despide las Fallas con la Cremà",
                "true", "false", InternetTextos::WEB_2_UNIVERSIDAD_INFORMATICA[0], "USUARIO",
                "CONTRASEÑA", "SALIDAS", "LLEGADAS", "VLC - AEROPUERTO", "VLC - AEROPUERTO",
                InternetTextos::WEB_3_AVISO_ULTIMA_VISITA[0]}},
          Caso{
              1,
              {"false", "true", "Turia Daily", "Valencia says goodbye to the Fallas with the Cremà",
               "true", "false", InternetTextos::WEB_2_UNIVERSIDAD_INFORMATICA[1], "USER",
               "PASSWORD", "DEPARTURES", "ARRIVALS", "VLC - AIRPORT", "VLC - AIRPORT",
               InternetTextos::WEB_3_AVISO_ULTIMA_VISITA[1]}}}) {
        Preparar(c.lang);
        // The notice comes up over each page opened, so it is accepted by its label, which depends
        // on the language, before anything on the page is asked.
        const std::string aceptar = "tap =" + zv::Language::ACEPTAR[c.lang] + "\n";
        const std::string atras = std::string("tap ") + kApp + "/Bar/Atras\n";
        const std::string noticias = std::string(kApp) + "/Detalle/WebNoticias/Scroll/Contenido/";
        // The news page has a separate block for each language. Language 0 looks for its articles
        // under NoticiasEs and language 1 under NoticiasEn, matching the block that the first two
        // answers expect to be visible.
        const std::string articulos =
            noticias + (c.lang ? "NoticiasEn" : "NoticiasEs") + "/Pagina/Articulos/";
        GameRun run = JugarSinFallos(
            Abrir() + "tap #SitioNoticias\n" + aceptar + "visible " + noticias +
            "NoticiasEs\nvisible " + noticias + "NoticiasEn\ntext #Cabecera\ntext #Titular\n" +
            // The first article has a photo, the third none: its photo area is hidden.
            "visible " + articulos + "Articulo1/Foto\nvisible " + articulos + "Articulo3/Foto\n" +
            atras + "tap #SitioUniversidad\n" + aceptar +
            "text #NombreUniversidad\ntext #CampoUsuarioWeb\ntext #CampoClaveWeb\n" + atras +
            "tap #SitioAeropuerto\n" + aceptar +
            // The tab titles follow the text table: the arrivals block is the one whose fields
            // end in _s.
            "text #TituloSalidas\ntext #TituloLlegadas\ntext #AeropuertoSalidas\n"
            "text #AeropuertoLlegadas\ntext #InfoLlegadas\nquit\n");
        EXPECT_EQ(run.lines, c.esperado) << "language " << c.lang;
    }
}

// The tables are images, so their words can't be asked as text. The dump of each element is
// searched for the picture's path and, for departures, for a piece of the row as the player reads
// it.
TEST_F(InternetGameTest, TheFlightTablesArePicturesOfThePlayersLanguage) {
    struct Caso {
        int lang;
        const char* salidas;
        const char* llegadas;
        const char* ciudad;  // what the player reads in row 4 of departures
    };
    for (const Caso& c : {Caso{0, "images/clues/internet/departures_es.png",
                               "images/clues/internet/arrivals_es.png", "21:35, ROMA"},
                          Caso{1, "images/clues/internet/departures_en.png",
                               "images/clues/internet/arrivals_en.png", "21:35, ROME"}}) {
        Preparar(c.lang);
        // Here the notice is closed by its path and not by its label, so the same script works in
        // both languages.
        GameRun run = JugarSinFallos(Abrir() + "tap #SitioAeropuerto\ntap " +
                                     "Movil/Alertas/AlertView/Aceptar\n"
                                     "dump #TablaSalidas\ndump #TablaLlegadas\nquit\n");
        // Each dump is expected to answer with a single line. The test stops here otherwise, since
        // the checks below index both lines.
        ASSERT_EQ(run.lines.size(), 2u) << run.transcript();
        // The closing quote is part of the search, so the path has to match to its end and not
        // just as a beginning.
        EXPECT_NE(run.lines[0].find(std::string("sprite=\"") + c.salidas + "\""), std::string::npos)
            << run.lines[0];
        EXPECT_NE(run.lines[0].find(c.ciudad), std::string::npos) << run.lines[0];
        EXPECT_NE(run.lines[1].find(std::string("sprite=\"") + c.llegadas + "\""),
                  std::string::npos)
            << run.lines[1];
    }
}

// The screen rectangle (x, y, w, h from the top left) of the first element of a `dump` answer.
std::vector<int> Rect(const std::string& _linea) {
    // The position may be negative, for an element partly off the screen, but the size may not.
    // For example, rect="40 -12 1000 110" gives 40, -12, 1000 and 110.
    const auto m = Patron("rect=\"(-?\\d+) (-?\\d+) (\\d+) (\\d+)\"").Buscar(_linea);
    // An answer without a rectangle gives an empty vector, so callers must check for four values
    // before indexing.
    if (!m) return {};
    return {std::stoi((*m)[1]), std::stoi((*m)[2]), std::stoi((*m)[3]), std::stoi((*m)[4])};
}

TEST_F(InternetGameTest, AnArticleStacksItsHeadlinePhotoAndTextWithoutOverlapping) {
    Preparar(0);
    // Language 0 is set above, so the article is looked up in the Spanish block.
    const std::string articulo =
        std::string(kApp) +
        "/Detalle/WebNoticias/Scroll/Contenido/NoticiasEs/Pagina/Articulos/Articulo1/";
    GameRun run =
        JugarSinFallos(Abrir() + "tap #SitioNoticias\ntap =ACEPTAR\n" + "dump " + articulo +
                       "Titular\ndump " + articulo + "Foto\ndump " + articulo + "Texto\nquit\n");
    ASSERT_EQ(run.lines.size(), 3u) << run.transcript();
    const std::vector<int> titular = Rect(run.lines[0]), foto = Rect(run.lines[1]),
                           texto = Rect(run.lines[2]);
    // These three stop the test on a missing rectangle, before any element of it is read.
    ASSERT_EQ(titular.size(), 4u);
    ASSERT_EQ(foto.size(), 4u);
    ASSERT_EQ(texto.size(), 4u);
    // The headline takes two lines at its size, the text several; each starts below the one
    // before, inside the page's margins.
    EXPECT_GE(titular[3], 100);
    // Top plus height is the bottom edge, as y grows downwards. A headline at 300 with height 120
    // ends at 420: a photo starting at 420 passes, one at 419 overlaps and fails.
    EXPECT_LE(titular[1] + titular[3], foto[1]);
    EXPECT_LE(foto[1] + foto[3], texto[1]);
    EXPECT_GE(texto[3], 400);
    // All three share one column, from x 40 to 40 + 1000 = 1040.
    for (const auto& r : {titular, foto, texto}) {
        EXPECT_EQ(r[0], 40);
        EXPECT_EQ(r[2], 1000);
    }
}

TEST_F(InternetGameTest, TheLockOffersItsTwoCluesAndTheCode) {
    for (int lang : {0, 1}) {
        // Only the intro is marked as done, so the app opens on its lock, where the hint button
        // is.
        YaPresentado(lang);
        std::string script =
            std::string(kAbrir) + "tap #IconoInternet\nwait 0.5\ntap " + kApp + "/Bar/Pista\n";
        // Each hint opens the same alert, so it is closed before the next button is tapped. Every
        // round gives two answers, title and message, six in all.
        for (const char* boton : {"#Pista1", "#Pista2", "#PistaSolucion"})
            script +=
                std::string("tap ") + boton +
                "\ntext Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n"
                "tap Movil/Alertas/AlertView/Aceptar\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        // The two clues share one title and the code has its own, so a button wired to the wrong
        // alert shows up in the title or the message.
        const std::vector<std::string> esperado = {
            zv::Language::PISTA[lang],    InternetTextos::DESBLOQUEO_PISTA_1[lang],
            zv::Language::PISTA[lang],    InternetTextos::DESBLOQUEO_PISTA_2[lang],
            zv::Language::SOLUCION[lang], InternetTextos::DESBLOQUEO_PISTA_SOLUCION[lang]};
        EXPECT_EQ(run.lines, esperado) << "language " << lang;
    }
}

}  // namespace
}  // namespace zvtest
