// What a phone's keyboard makes of an answer, against the password dialog: a capital the
// keyboard put first, or capitals all through, still open it; a space before or after the code,
// or an accent the code does not have, is another code and is refused, the dialog staying open
// with what was typed.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

const std::string kApp = "Movil/Apps/AppDocumentos";
const std::string kDoc = kApp + "/Principal/Lista/DocBilletes";
const std::string kDialogo = kApp + "/AlertInputDocumentos";

class PhoneTypingTest : public PhoneFixture {};

// The first letter in capitals, as the keyboard types it at the start of a field.
std::string PrimeraMayuscula(std::string _s) {
    for (char& c : _s)
        if (std::isalpha(static_cast<unsigned char>(c))) {
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            break;
        }
    return _s;
}

std::string TodoMayusculas(std::string _s) {
    for (char& c : _s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return _s;
}

// The last vowel with an acute accent, as a Spanish keyboard's long press gives it.
std::string ConAcento(std::string _s) {
    const std::string vocales = "aeiou";
    const char* acentos[] = {"\xC3\xA1", "\xC3\xA9", "\xC3\xAD", "\xC3\xB3", "\xC3\xBA"};
    for (size_t i = _s.size(); i-- > 0;)
        if (size_t v = vocales.find(_s[i]); v != std::string::npos)
            return _s.substr(0, i) + acentos[v] + _s.substr(i + 1);
    return _s + "\xC3\xA1";
}

TEST_F(PhoneTypingTest, TheDialogTakesCapitalsButNotStraySpacesOrAccents) {
    YaPresentado(0);
    Guardar({{"ZV2_DOCUMENTOS", 1}});
    const std::string abrir = std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\n";
    // The code, as the solution of the tickets' clue panel shows it.
    GameRun pista = JugarSinFallos(abrir + "tap " + kDoc + "\nwait 0.2\ntap " + kDialogo +
                                   "/Tarjeta/Pista\ntap #PistaSolucion\n" +
                                   "text Movil/Alertas/AlertView/Mensaje\nquit\n");
    ASSERT_EQ(pista.lines.size(), 1u) << pista.transcript();
    const std::string codigo = pista.lines[0];
    ASSERT_NE(ConAcento(codigo), codigo);

    struct Intento {
        std::string escrito;
        bool abre;
    };
    const std::vector<Intento> intentos = {
        {" " + codigo, false},          {codigo + " ", false},
        {ConAcento(codigo), false},     {PrimeraMayuscula(codigo), true},
        {TodoMayusculas(codigo), true},
    };
    for (const Intento& i : intentos) {
        datos_ = tmp_.file("intento" + std::to_string(&i - intentos.data()));
        YaPresentado(0);
        Guardar({{"ZV2_DOCUMENTOS", 1}});
        // A refused code stays in the field under the alert.
        const std::string escrito = i.abre ? "" : "text " + kDialogo + "/Tarjeta/Campo/Escrito\n";
        GameRun run = JugarSinFallos(abrir + "tap " + kDoc + "\nwait 0.2\ntap " + kDialogo +
                                     "/Tarjeta/Campo\ntype " + i.escrito + "\ntap " + kDialogo +
                                     "/Tarjeta/Verificar\nwait 0.2\nvisible " + kDialogo + "\n" +
                                     escrito + "visible " + kDoc + "/CandadoBilletes\nquit\n");
        const std::vector<std::string> esperado =
            i.abre ? std::vector<std::string>{"false", "false"}
                   : std::vector<std::string>{"true", i.escrito, "true"};
        EXPECT_EQ(run.lines, esperado) << "'" << i.escrito << "'\n" << run.transcript();
    }
}

}  // namespace
}  // namespace zvtest
