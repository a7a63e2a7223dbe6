// The shared text tables, word for word in both languages.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "shell/Language.h"
#include "shell/LocalizedText.h"
#include "shell/MensajesError.h"

namespace zv::test {
namespace {

// One expected row. The text is held by reference, not copied, so that CheckTable can compare its
// address with the one the table lists.
struct Expected {
    std::string_view nombre;
    const LocalizedText& texto;
    std::string_view es;
    std::string_view en;
};

// Compares a table with its expected rows position by position, so order counts as well as
// content. The sizes are checked first with ASSERT because the loop indexes the listed entries by
// the expected rows: a shorter table would be read past its end. A failed ASSERT leaves only this
// function, not the test that called it.
void CheckTable(std::span<const EntradaTexto> listed, std::initializer_list<Expected> expected) {
    ASSERT_EQ(listed.size(), expected.size());
    std::size_t i = 0;
    for (const Expected& e : expected) {
        // Adds the row's name to each failure below, which would otherwise point at the same
        // source lines for every row.
        SCOPED_TRACE(std::string(e.nombre));
        EXPECT_EQ(listed[i].nombre, e.nombre);
        // The entry must point at the named constant itself. A different object with the same
        // words would fail here, as would an entry whose name is paired with another constant.
        EXPECT_EQ(listed[i].texto, &e.texto);
        // Index 0 is Spanish and index 1 is English: for AVISO they give "AVISO" and "ALERT".
        EXPECT_EQ(e.texto[0], e.es);
        EXPECT_EQ(e.texto[1], e.en);
        ++i;
    }
}

// Adding, removing, renaming or reordering an entry needs the same change in these rows. Texts are
// compared byte by byte, so accents, capitals and punctuation count too.
TEST(TextTables, LanguageWordForWord) {
    CheckTable(
        Language::Entradas(),
        {
            {"ACEPTAR", Language::ACEPTAR, "ACEPTAR", "ACCEPT"},
            {"AVISO", Language::AVISO, "AVISO", "ALERT"},
            {"PISTA", Language::PISTA, "PISTA", "CLUE"},
            {"SOLUCION", Language::SOLUCION, "SOLUCIÓN", "SOLUTION"},
            {"CERRAR", Language::CERRAR, "CERRAR", "CLOSE"},
            {"AYUDA", Language::AYUDA, "AYUDA", "HELP"},
            {"ERROR", Language::ERROR, "ERROR", "ERROR"},
            {"BLOQUEADO", Language::BLOQUEADO, "BLOQUEADO", "BLOCKED"},
            {"FILTRO", Language::FILTRO, "FILTRO", "FILTER"},
            {"NOMBRE_NO_ENCONTRADO", Language::NOMBRE_NO_ENCONTRADO, "Nombre no encontrado",
             "Unknown"},
            {"USUARIO", Language::USUARIO, "USUARIO", "USER"},
            {"CONTRASEÑA", Language::CONTRASEÑA, "CONTRASEÑA", "PASSWORD"},
            {"NO_DISPONIBLE", Language::NO_DISPONIBLE, "No disponible", "Not available"},
            {"VERIFICAR", Language::VERIFICAR, "VERIFICAR", "CHECK"},
            {"RECORDAR_CONTRASEÑA", Language::RECORDAR_CONTRASEÑA, "Recordar contraseña",
             "Remember password"},
            {"BIENVENIDO", Language::BIENVENIDO, "BIENVENIDO", "WELCOME"},
            {"EMAI_PASSWORD", Language::EMAI_PASSWORD, "Contraseña", "Password"},
            {"AVISO_REINICIO_NUEVO_JUEGO", Language::AVISO_REINICIO_NUEVO_JUEGO,
             "La aplicación se cerrará reseteando los datos del juego. Para volver a jugar, "
             "inicia de nuevo",
             "The app will close by resetting the game data. To play again you must launch the "
             "app again"},
        });
}

// Names are checked as strictly as texts, so a row must repeat the spelling that the table uses,
// letter for letter.
TEST(TextTables, MensajesErrorWordForWord) {
    CheckTable(MensajesError::Entradas(),
               {
                   {"PASS_INCOR_TRY_AGAAIN", MensajesError::PASS_INCOR_TRY_AGAAIN,
                    "Contraseña incorrecta, vuelva a intentarlo de nuevo",
                    "Incorrect password, try again"},
                   {"AVISO_USUS_PASS_FAIL", MensajesError::AVISO_USUS_PASS_FAIL,
                    "Usuario o contraseña incorrecta, vuelva a intentarlo de nuevo",
                    "Incorrect username or password, try again"},
                   {"FALLO_SEGURIDAD", MensajesError::FALLO_SEGURIDAD, "Fallo de seguridad",
                    "Security failure"},
                   {"FALLO_DEDO", MensajesError::FALLO_DEDO,
                    "¿No eres tú? Contesta a la pregunta de seguridad",
                    "Are not you? Answer the security question"},
                   {"NO_TAN_RAPIDO_TITULO", MensajesError::NO_TAN_RAPIDO_TITULO, "NO TAN RÁPIDO",
                    "NOT SO FAST"},
                   {"NO_TAN_RAPIDO_DESCRIPCION", MensajesError::NO_TAN_RAPIDO_DESCRIPCION,
                    "Esta aplicación se desbloqueará más adelante, vuelve a comprobarlo luego",
                    "This application will be unlocked later. Check it again"},
                   {"CAMARA_FALLO", MensajesError::CAMARA_FALLO,
                    "Hay un problema con tu cámara. Vuelve más tarde",
                    "There's a problem with your camera. Come back later"},
                   {"TELEFONO_FALLO", MensajesError::TELEFONO_FALLO,
                    "Fallo en el sistema. Vuelve más tarde", "System failure. Come back later"},
               });
}

// A language index may come from a stored value, so every number has to give a readable text: 1
// selects English and the others tried here select Spanish.
TEST(TextTables, AnyIndexButEnglishReadsSpanish) {
    // The last value is the smallest int. It is written as a subtraction because 2147483648 does
    // not fit in a 32-bit int, so the number can't be written directly as a negated int literal.
    for (int lang : {0, -1, 2, 7, 1000, -2147483647 - 1}) {
        SCOPED_TRACE(lang);
        EXPECT_EQ(Language::AVISO[lang], "AVISO");
        EXPECT_EQ(MensajesError::FALLO_DEDO.Ver(lang),
                  "¿No eres tú? Contesta a la pregunta de seguridad");
        // Indice turns the requested language into the position that is read: 7 and -1 both become
        // 0, while 1 stays 1.
        EXPECT_EQ(LocalizedText::Indice(lang), 0);
    }
    EXPECT_EQ(Language::AVISO[1], "ALERT");
    EXPECT_EQ(LocalizedText::Indice(1), 1);
}

// Built from literals at compile time, so even code that runs before main finds them filled.
static_assert(Language::ACEPTAR.Ver(1) == "ACCEPT");
// A wrong text here stops the build instead of failing a test at run time.
static_assert(MensajesError::NO_TAN_RAPIDO_TITULO.Ver(0) == "NO TAN RÁPIDO");
// The fallback also holds during constant evaluation: 5 reads as Spanish. An out-of-range read
// would not be a constant expression, so the compiler would reject it.
static_assert(Language::SOLUCION.Ver(5) == "SOLUCIÓN");

}  // namespace
}  // namespace zv::test
