// The texts of the clue panel, the lock screen and the locks, and the case conversion the
// locks compare answers with.
#include <gtest/gtest.h>

#include <string>

#include "Respuestas.h"
#include "apps/docs/boxtobox/DropBoxTextos.h"
#include "apps/docs/calculator/CalculadoraTextos.h"
#include "apps/docs/documents/DocumentosTextos.h"
#include "apps/docs/email/EmailTextos.h"
#include "apps/docs/internet/InternetTextos.h"
#include "apps/docs/notes/NotasTextos.h"
#include "apps/docs/phone/TelefonoTextos.h"
#include "apps/docs/recipes/RecetasTextos.h"
#include "apps/framework/AlertViewCluesTextos.h"
#include "apps/framework/ConversionTexto.h"
#include "apps/media/gallery/GaleriaTextos.h"
#include "apps/media/maps/MapasTextos.h"
#include "apps/media/music/MusicaTextos.h"
#include "shell/BloqueoPrincipalTextos.h"
#include "shell/KeyTextos.h"

namespace zvtest {
namespace {

// One row of expected captions. The text is held by reference and the two expectations are views
// of string literals, so building a row copies no text; the rows last as long as the loop that
// walks them.
struct Esperado {
    const zv::LocalizedText& texto;
    std::string_view es;
    std::string_view en;
};

// Spanish is language 0 and English is language 1. A failure message shows the two strings but not
// the constant's name, so find the row by its wording.
TEST(TextosFramework, CaptionsAndFixedTextsWordForWord) {
    for (const Esperado& e : {
             Esperado{zv::AlertViewCluesTextos::TITULO, "PISTAS", "CLUES"},
             Esperado{zv::AlertViewCluesTextos::PISTA1, "PISTA 1", "CLUE 1"},
             Esperado{zv::AlertViewCluesTextos::PISTA2, "PISTA 2", "CLUE 2"},
             Esperado{zv::AlertViewCluesTextos::PISTA_SOLUCION, "SOLUCIÓN", "SOLUTION"},
             Esperado{zv::AlertViewCluesTextos::CERRAR, "CERRAR", "CLOSE"},
             Esperado{zv::BloqueoPrincipalTextos::DESBLOQUEO_PISTA_1,
                      "Pulsar 2 a la vez te hará acceder",
                      "Pressing 2 at a time will make you access"},
             Esperado{zv::RecetasTextos::PIZZA_ATUN, "Pizza con atún", "Tuna Pizza"},
             Esperado{zv::EmailTextos::APP_NO_DISPONIBLE, "Pistas no disponibles. Vuelve más tarde",
                      "Clues not available. Come back later"},
             Esperado{zv::EmailTextos::CONTRASEÑA_NO_DISPONIBLE,
                      "El sistema no puede recordar la contraseña. Deberías volver más tarde",
                      "The system can not remember the password. Come back later"},
             Esperado{zv::MapasTextos::ACERTIJO,
                      "<b>Ir a:</b> \n<color=red>Calle Contacto Fantasma</color>",
                      "<b>Go to:</b> \n<color=red>Ghost Contact Street</color>"},
         }) {
        EXPECT_EQ(e.texto.Ver(0), e.es);
        EXPECT_EQ(e.texto.Ver(1), e.en);
    }
    // Five is the number of AlertViewCluesTextos rows in the list above. A caption added to that
    // table fails here until it also gets a row and this count is raised.
    EXPECT_EQ(zv::AlertViewCluesTextos::Entradas().size(), 5u);
    // STREQ compares the characters, not the pointers. The email texts and the shell spell the
    // same progress key in two constants, and a change to only one of them would part them.
    EXPECT_STREQ(zv::EmailTextos::hasKeyInternet, zv::KeyTextos::INTERNET_DESBLOQUEO);
}

TEST(TextosFramework, EveryLockTextExistsInBothLanguagesAndTheSolutionsNameTheAnswers) {
    // The braces form one initializer list, so a table added here must have an Entradas() of the
    // same return type as the rest.
    for (auto tabla : {zv::GaleriaTextos::Entradas(), zv::MusicaTextos::Entradas(),
                       zv::NotasTextos::Entradas(), zv::TelefonoTextos::Entradas(),
                       zv::EmailTextos::Entradas(), zv::BloqueoPrincipalTextos::Entradas(),
                       zv::InternetTextos::Entradas(), zv::DocumentosTextos::Entradas(),
                       zv::DropBoxTextos::Entradas(), zv::CalculadoraTextos::Entradas()})
        for (const zv::EntradaTexto& e : tabla) {
            EXPECT_FALSE(e.texto->Ver(0).empty()) << e.nombre;
            EXPECT_FALSE(e.texto->Ver(1).empty()) << e.nombre;
        }
    // What the solution clues say is what the locks expect.
    for (int lang : {0, 1}) {
        // The solution is a sentence with the answer inside it, so the test searches for the key
        // instead of comparing whole texts. Rewording the sentence is fine as long as the answer
        // stays in it letter for letter.
        EXPECT_NE(zv::GaleriaTextos::DESBLOQUEO_PISTA_SOLUCION[lang].find(
                      zv::GaleriaTextos::DESBLOQUEO_PISTA_KEY[lang]),
                  std::string::npos);
        EXPECT_NE(zv::NotasTextos::DESBLOQUEO_PISTA_SOLUCION[lang].find(
                      lang ? zv::Respuestas::NOTAS.en : zv::Respuestas::NOTAS.es),
                  std::string::npos);
        EXPECT_NE(zv::EmailTextos::DESBLOQUEO_PISTA_SOLUCION[lang].find(
                      zv::EmailTextos::DESBLOQUEO_PISTA_KEY[lang]),
                  std::string::npos);
        // For the maps the solution is the bare answer, hence equality here and not a search.
        EXPECT_EQ(zv::MapasTextos::DESBLOQUEO_PISTA_SOLUCION[lang],
                  lang ? zv::Respuestas::MAPAS.en : zv::Respuestas::MAPAS.es);
        EXPECT_NE(zv::DocumentosTextos::DESBLOQUEO_PISTA_SOLUCION[lang].find(
                      lang ? zv::Respuestas::DOCUMENTOS.en : zv::Respuestas::DOCUMENTOS.es),
                  std::string::npos);
        // This box has one key for both languages, so both sentences must contain the same string.
        EXPECT_NE(
            zv::DropBoxTextos::DESBLOQUEO_PISTA_SOLUCION[lang].find(zv::DropBoxTextos::bloqueoKey),
            std::string::npos);
        // The calculator reveals what the private box asks for.
        EXPECT_EQ(zv::CalculadoraTextos::CALCULADORA_SOLUCION_KEY[lang],
                  zv::DropBoxTextos::DOC_HTML_KEY[lang]);
    }
}

// Both conversions start from the same input, never from each other's result. In the last check
// the literal is split after \xFF because a hex escape takes as many hex digits as follow, and "B"
// is one: unsplit, it would read as \xFFB.
TEST(ConversionTexto, ChangesTheCaseOfLettersAndKeepsEverythingElse) {
    struct Caso {
        std::string_view entrada, minusculas, mayusculas;
    };
    // The odd rows guard special cases. Ÿ and ÿ are a pair whose code points are not the usual 32
    // apart. × and ÷ are exactly 32 apart among the accented letters, so a plain range shift would
    // swap them. ß stays one letter in capitals instead of becoming SS. Spaces are kept, so a
    // caller that wants them trimmed has to do it itself, and markup gets no special treatment:
    // <b> turns into <B>.
    for (const Caso& c : {
             Caso{"AdiosValencia", "adiosvalencia", "ADIOSVALENCIA"},
             Caso{"1903vl", "1903vl", "1903VL"},
             Caso{" fallas ", " fallas ", " FALLAS "},
             Caso{"ÑANDÚ Ébano çà", "ñandú ébano çà", "ÑANDÚ ÉBANO ÇÀ"},
             Caso{"Łódź ŸÿĲ", "łódź ÿÿĳ", "ŁÓDŹ ŸŸĲ"},
             Caso{"ΣΩ Жё", "σω жё", "ΣΩ ЖЁ"},
             Caso{"ß × ÷ 42 <b>", "ß × ÷ 42 <b>", "ß × ÷ 42 <B>"},
             Caso{"", "", ""},
         }) {
        EXPECT_EQ(zv::ConversionTexto::Minusculas(c.entrada), c.minusculas) << c.entrada;
        EXPECT_EQ(zv::ConversionTexto::Mayusculas(c.entrada), c.mayusculas) << c.entrada;
    }
    // Bytes that are not UTF-8 stay as they came, so they can never match a real answer.
    EXPECT_EQ(zv::ConversionTexto::Minusculas(std::string("A\xFF"
                                                          "B")),
              "a\xFF"
              "b");
}

}  // namespace
}  // namespace zvtest
