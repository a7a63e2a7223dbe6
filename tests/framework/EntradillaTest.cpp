// The intro of the first start, played on the built game: its text, its length in both
// languages, the mark stored only at its end, the welcome alert, no way to skip it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/EntradillaController.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "tests/framework/PartidaFramework.h"

namespace zvtest {
namespace {

const std::string kIntro = "Movil/Entradilla";
const std::string kTexto = "Movil/Entradilla/ZonaTexto";

// What the whole typing leaves on screen, as the driver prints it (a line break as \n): each
// plain line ends in a break, the strange lines run on as one paragraph.
std::string TextoCompleto(const std::vector<std::string>& _frases,
                          const std::vector<std::string>& _raras) {
    std::string s;
    for (const std::string& f : _frases)
        s += f + "\\n";
    for (const std::string& r : _raras)
        s += r;
    return s;
}

struct Idioma {
    int lang;
    // Seconds from the main scene to the last character: the characters at their own pace,
    // the pauses after each plain line and before the strange lines.
    double duracion;
};

class Entradilla : public testing::TestWithParam<Idioma> {};

TEST_P(Entradilla, TypesTheWholeMessageThenStoresTheMarkAndGreetsThePlayer) {
    const int lang = GetParam().lang;
    const zv::EntradillaController textos;
    PartidaFramework partida(lang, true);
    const double antes = GetParam().duracion - 0.2;
    GameRun run = partida.Jugar("waitscene 1\nwait " + std::to_string(antes) + "\nvisible " +
                                kIntro + "\nprefs\nvisible Movil/Alertas/AlertView\nwait 0.4\n" +
                                "visible " + kIntro + "\ntext " + kTexto +
                                "\ntext Movil/Alertas/AlertView/Titulo\n"
                                "text Movil/Alertas/AlertView/Mensaje\ntap Movil/Alertas/"
                                "AlertView/Aceptar\nvisible Movil/Alertas/AlertView\n"
                                "visible Movil/BloqueoPrincipal\n");
    ASSERT_TRUE(run.errors().empty()) << run.transcript();
    const std::string texto =
        lang == 1 ? TextoCompleto(textos.INICIO_FRASES_EN, textos.INICIO_FRASES_RARAS_EN)
                  : TextoCompleto(textos.INICIO_FRASES_ES, textos.INICIO_FRASES_RARAS_ES);
    // Still typing just before the end, and nothing stored yet (the keys are printed then).
    std::vector<std::string> respuestas;
    for (const std::string& l : run.lines) {
        EXPECT_NE(l, "ZV2_INIT=1");
        if (l.find('=') == std::string::npos || l.find(' ') != std::string::npos)
            respuestas.push_back(l);
    }
    run.lines = respuestas;
    EXPECT_EQ(Lineas(run), "true\nfalse\nfalse\n" + texto + "\n" + zv::Language::BIENVENIDO[lang] +
                               "\n" + zv::EntradillaController::NOTIFICACION_INICIAL[lang] +
                               "\nfalse\ntrue\n")
        << run.transcript();
    EXPECT_TRUE(partida.Tiene(zv::KeyTextos::ENTRADILLA_KEY));

    // The next start shows the lock screen straight away.
    GameRun segunda = partida.Jugar("waitscene 1\nframes 1\nvisible " + kIntro +
                                    "\nvisible Movil/BloqueoPrincipal\n");
    EXPECT_EQ(Lineas(segunda), "false\ntrue\n") << segunda.transcript();
}

INSTANTIATE_TEST_SUITE_P(DosIdiomas, Entradilla,
                         testing::Values(Idioma{0, 99 * 0.03 + 4 * 2.0 + 1.75 + 213 * 0.02},
                                         Idioma{1, 89 * 0.03 + 4 * 2.0 + 1.75 + 184 * 0.02}),
                         [](const testing::TestParamInfo<Idioma>& i) {
                             return i.param.lang == 1 ? std::string("English")
                                                      : std::string("Spanish");
                         });

TEST(EntradillaSinSalto, ItCannotBeSkippedAndLeavingHalfwayPlaysItAgain) {
    PartidaFramework partida(0, true);
    // Taps during the typing change nothing, and the back key leaves the game with the intro
    // where it was (as it leaves any phone app); back in it, the player leaves for good.
    GameRun primera = partida.Jugar("waitscene 1\nwait 3\nsounds\ntap " + kTexto +
                                    "\ntap Movil/BloqueoPrincipal/HuellaIzquierda\nkey back\napp\n"
                                    "app foreground\nwait 6\nvisible " +
                                    kIntro + "\ntext " + kTexto + "\n");
    ASSERT_TRUE(primera.errors().empty()) << primera.transcript();
    // The intro track plays once, from the start of the typing.
    ASSERT_EQ(primera.lines.size(), 5u) << primera.transcript();
    EXPECT_EQ(primera.lines[0], "play sounds/entradilla.ogg");
    EXPECT_EQ(primera.lines[1], "end");
    EXPECT_EQ(primera.lines[2], "background");
    EXPECT_EQ(primera.lines[3], "true");
    EXPECT_EQ(primera.lines[4].rfind("TÚ NO DEBERÍAS HABER ENCONTRADO ESTE TELÉFONO \\nY MENOS", 0),
              0u)
        << primera.transcript();
    EXPECT_FALSE(partida.Tiene(zv::KeyTextos::ENTRADILLA_KEY));

    // The next start plays it from its first character.
    GameRun segunda =
        partida.Jugar("waitscene 1\nwait 1\nvisible " + kIntro + "\ntext " + kTexto + "\n");
    ASSERT_EQ(segunda.lines.size(), 2u) << segunda.transcript();
    EXPECT_EQ(segunda.lines[0], "true");
    EXPECT_EQ(segunda.lines[1].rfind("TÚ NO DEBERÍAS", 0), 0u) << segunda.transcript();
    EXPECT_EQ(segunda.lines[1].find("\\n"), std::string::npos) << segunda.transcript();
}

TEST(EntradillaPulso, TheBackgroundTakesOneSecondUpHoldsOneAndTakesOneDown) {
    struct Punto {
        double t;
        float peso;
    };
    for (const Punto& p :
         {Punto{0, 0}, Punto{0.5, 0.5}, Punto{1.0, 1}, Punto{1.5, 1}, Punto{2.0, 1},
          Punto{2.5, 0.5}, Punto{3.0, 0}, Punto{3.25, 0.25}, Punto{4.5, 1}, Punto{6.0, 0}})
        EXPECT_NEAR(zv::EntradillaController::PesoPulso(p.t), p.peso, 1e-5) << p.t;
}

}  // namespace
}  // namespace zvtest
