/*
 * Gives short message lists to FormatearTextoUltimoMensaje and compares the italic line it
 * returns. The table cases pin how a text is split into pieces, when it is shortened and how
 * written backslash-n pairs become spaces. The single tests cover the language index and the empty
 * list.
 */
#include <gtest/gtest.h>

#include "apps/chat/UltimoMensaje.h"

namespace zv {
namespace {

struct Caso {
    const char* nombre;
    const char* texto;
    const char* esperado;
};

class UltimoMensajeTest : public ::testing::TestWithParam<Caso> {};

TEST_P(UltimoMensajeTest, FormatsTheListLine) {
    const Caso& c = GetParam();
    // The English text differs from every expected line, so reading the wrong language fails the
    // case.
    std::vector<Witzapp> filas{{1, c.texto, "unused", "Julia", 0, 1}};
    EXPECT_EQ(FormatearTextoUltimoMensaje(filas, 0), c.esperado);
}

// Up to five pieces stay whole, whatever their length. From six on, the text is cut to 25 letters,
// not bytes, and gets three dots even if it was shorter. Two spaces in a row enclose an empty
// piece, so "hola  que  tal  bien" counts seven. The cut comes before the replacement and can
// leave half a backslash-n pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, UltimoMensajeTest,
    ::testing::Values(Caso{"five_pieces_whole", "Vale, nos vemos mañana temprano.",
                           "<i>Vale, nos vemos mañana temprano.</i>"},
                      Caso{"six_pieces_cut_by_letters", "Hola Hugo, ¿qué tal estás hoy?",
                           "<i>Hola Hugo, ¿qué tal estás...</i>"},
                      Caso{"six_short_pieces", "a b c d e f", "<i>a b c d e f...</i>"},
                      Caso{"double_spaces_make_empty_pieces", "hola  que  tal  bien",
                           "<i>hola  que  tal  bien...</i>"},
                      Caso{"double_spaces_five_pieces", "hola  que  tal", "<i>hola  que  tal</i>"},
                      Caso{"backslash_n_is_no_separator",
                           "uno\\ndos\\ntres\\ncuatro\\ncinco\\nseis",
                           "<i>uno dos tres cuatro cinco seis</i>"},
                      Caso{"cut_before_replacement", "abcdefghijklmnopqrstuvwx\\nyz a b c d e",
                           "<i>abcdefghijklmnopqrstuvwx\\...</i>"},
                      Caso{"cut_keeps_whole_letters", "ñññññññññññññññññññññññññññ b c d e f",
                           "<i>ñññññññññññññññññññññññññ...</i>"},
                      Caso{"tabs_and_breaks_separate", "a\tb\nc d e f", "<i>a\tb\nc d e f...</i>"},
                      Caso{"empty_text", "", "<i></i>"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(UltimoMensaje, ReadsTheChosenLanguage) {
    std::vector<Witzapp> filas{{7, "Hola", "Hello", "Papa", 0, 1}};
    EXPECT_EQ(FormatearTextoUltimoMensaje(filas, 1), "<i>Hello</i>");
    EXPECT_EQ(FormatearTextoUltimoMensaje(filas, 0), "<i>Hola</i>");
    // A damaged language index reads as Spanish.
    EXPECT_EQ(FormatearTextoUltimoMensaje(filas, 7), "<i>Hola</i>");
}

TEST(UltimoMensaje, NoRowGivesNoText) {
    // No row gives an empty string without tags, unlike a row with an empty text, which gives
    // "<i></i>".
    EXPECT_EQ(FormatearTextoUltimoMensaje({}, 0), "");
}

}  // namespace
}  // namespace zv
