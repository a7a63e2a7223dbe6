// The calculator through the game: its rigged keys, the full display, and the reveal of the
// password when the receipt's expression is typed. Keys are tapped by their labels, as a player
// who read the instructions in the documents app would; what counts is what the display shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

// The key objects of the calculator by the label they show.
std::string Tecla(const std::string& _etiqueta) {
    static const std::vector<std::pair<std::string, std::string>> teclas = {
        {"0", "Tecla0"},   {"1", "Tecla1"},     {"2", "Tecla2"},       {"3", "Tecla3"},
        {"4", "Tecla4"},   {"5", "Tecla5"},     {"6", "Tecla6"},       {"7", "Tecla7"},
        {"8", "Tecla8"},   {"9", "Tecla9"},     {".", "TeclaPunto"},   {"×", "TeclaPor"},
        {"+", "TeclaMas"}, {"−", "TeclaMenos"}, {"÷", "TeclaDividir"}, {"=", "TeclaIgual"},
        {"C", "TeclaC"}};
    for (const auto& [etiqueta, nombre] : teclas)
        if (etiqueta == _etiqueta) return nombre;
    ADD_FAILURE() << "no key labelled " << _etiqueta;
    return "";
}

// Taps the keys of `_etiquetas`, labels separated by spaces.
std::string Pulsar(const std::string& _etiquetas) {
    std::string script;
    size_t desde = 0;
    while (desde < _etiquetas.size()) {
        size_t hasta = _etiquetas.find(' ', desde);
        if (hasta == std::string::npos) hasta = _etiquetas.size();
        if (hasta > desde)
            script += "tap #" + Tecla(_etiquetas.substr(desde, hasta - desde)) + "\n";
        desde = hasta + 1;
    }
    return script;
}

// The receipt's four marked amounts joined by "+", typed on the rigged keys as the documents
// app's instructions explain (digits type nine minus their label, × types "+", + types ",").
const char* const kExpresion = "6 + 5 9 × 7 + 2 3 × 9 + 3 9 × 5 + 6 1";

class CalculatorGameTest : public PhoneFixture {
  protected:
    void SetUp() override { YaPresentado(); }
    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoCalculadora\nwait 0.5\n"; }
    // The key sounds of each `sounds` answer of a run, in order (each lists every sound so far).
    static std::vector<size_t> Sonidos(const GameRun& _run) {
        std::vector<size_t> cuentas;
        size_t n = 0;
        for (const std::string& linea : _run.lines) {
            if (linea == "oneshot sounds/keycalc.ogg") ++n;
            if (linea == "end") {
                cuentas.push_back(n);
                n = 0;
            }
        }
        return cuentas;
    }
    // The lines of a run that are no part of a `sounds` answer.
    static std::vector<std::string> SinSonidos(const GameRun& _run) {
        std::vector<std::string> lineas;
        for (const std::string& linea : _run.lines)
            if (linea.rfind("oneshot ", 0) != 0 && linea.rfind("play ", 0) != 0 && linea != "end")
                lineas.push_back(linea);
        return lineas;
    }
};

TEST_F(CalculatorGameTest, EachKeyTypesItsOwnCharacterWhateverItsLabelShows) {
    struct Caso {
        const char* etiqueta;
        const char* muestra;
    };
    const Caso casos[] = {{"0", "9"}, {"1", "8"}, {"2", "7"}, {"3", "6"}, {"4", "5"}, {"5", "4"},
                          {"6", "3"}, {"7", "2"}, {"8", "1"}, {"9", "0"}, {"×", "+"}, {"+", ","},
                          {"−", "-"}, {"÷", "/"}, {".", "."}, {"=", ""}};
    std::string script = Abrir() + "visible #Cero\n";
    for (const Caso& c : casos)
        script += Pulsar(c.etiqueta) + "text #Display\n" + Pulsar("C");
    script += Pulsar("1 2 3") + "text #Display\n" + Pulsar("C") +
              "text #Display\nvisible #Cero\nsounds\nquit\n";
    GameRun run = JugarSinFallos(script);
    ASSERT_GE(run.lines.size(), std::size(casos) + 4) << run.transcript();
    EXPECT_EQ(run.lines[0], "true") << "a cleared calculator shows a faint 0";
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(run.lines[1 + i], casos[i].muestra) << "key " << casos[i].etiqueta;
    const size_t fin = 1 + std::size(casos);
    EXPECT_EQ(run.lines[fin], "876");
    EXPECT_EQ(run.lines[fin + 1], "") << "C clears";
    EXPECT_EQ(run.lines[fin + 2], "true");
    // Every key is a counted key, the clear key and "=" too.
    EXPECT_EQ(Sonidos(run), std::vector<size_t>{2 * std::size(casos) + 4});
}

TEST_F(CalculatorGameTest, TwentyCharactersShowAndTheTwentyFirstAsksForAClear) {
    GameRun run = JugarSinFallos(
        Abrir() + Pulsar("1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0") + "text #Display\n" +
        "visible #AlertView\n" + Pulsar("1") +
        "visible #AlertView\ntext Movil/Alertas/AlertView/Titulo\ntext "
        "Movil/Alertas/AlertView/Mensaje\n"
        "text #Display\ntap =ACEPTAR\n" +
        // Every further key asks again until the clear key: the extra characters are kept.
        Pulsar("2") + "visible #AlertView\ntap =ACEPTAR\n" + Pulsar("C") +
        "visible #AlertView\ntext #Display\n" + Pulsar("4") + "text #Display\nquit\n");
    const std::vector<std::string> esperado = {
        "87654321098765432109",
        "false",
        "true",
        "AVISO",
        "Has llegado al limite, borra la cálculadora para continuar",
        "87654321098765432109",
        "true",
        "false",
        "",
        "5"};
    EXPECT_EQ(run.lines, esperado) << run.transcript();
}

TEST_F(CalculatorGameTest, TheExpressionBlinksThePasswordAndThenKeepsIt) {
    // The key that completes the expression is t = 0; the display is read every 0.1 s (three
    // frames) after it.
    std::string script = Abrir() + Pulsar(kExpresion) + "text #Display\n";
    for (int i = 0; i < 12; ++i)
        script += "frames 3\ntext #Display\n";
    script += "quit\n";
    GameRun run = JugarSinFallos(script);
    ASSERT_EQ(run.lines.size(), 13u) << run.transcript();
    const std::string expresion = run.lines[0];
    const std::string password = run.lines[12];
    EXPECT_EQ(expresion.size(), 19u);
    EXPECT_NE(password, expresion);
    EXPECT_FALSE(password.empty());
    // 0.1 s: expression; 0.2: password; 0.3: expression ... 0.8: password; from 1.0 on, password.
    const std::vector<std::string> esperado = {
        expresion, expresion, password,  expresion, password, expresion, password,
        expresion, password,  expresion, password,  password, password};
    EXPECT_EQ(run.lines, esperado) << run.transcript();
}

TEST_F(CalculatorGameTest, DuringTheRevealOperationsAreIgnoredButTypingWorksAndEqualsRevealsAgain) {
    GameRun run = JugarSinFallos(
        Abrir() + "sounds clear\n" + Pulsar(kExpresion) + "frames 6\ntext #Display\nsounds\n" +
        // The clear key is ignored, silently.
        "sounds clear\n" + Pulsar("C") + "sounds\ntext #Display\nwait 1.2\ntext #Display\n" +
        // Clear, type again, and "=" on the untouched expression.
        Pulsar("C") + Pulsar(kExpresion) + "wait 1.2\ntext #Display\n" + Pulsar("=") +
        "frames 3\ntext #Display\nframes 3\ntext #Display\nwait 1.2\ntext #Display\n" +
        // A digit during the reveal types and shows until the next step.
        Pulsar("=") + "frames 3\n" + Pulsar("0") + "text #Display\nwait 1.2\n" + Pulsar("=") +
        "frames 6\ntext #Display\nquit\n");
    EXPECT_EQ(Sonidos(run), (std::vector<size_t>{19, 0})) << run.transcript();
    const std::vector<std::string> lineas = SinSonidos(run);
    ASSERT_EQ(lineas.size(), 9u) << run.transcript();
    const std::string password = lineas[0];
    const std::string expresion = lineas[4];
    EXPECT_EQ(lineas[1], password) << "C did not clear during the reveal";
    EXPECT_EQ(lineas[2], password) << "the reveal ends on the password";
    EXPECT_EQ(lineas[3], password) << "typed again, revealed again";
    EXPECT_EQ(expresion.size(), 19u) << "= starts the reveal again: " << expresion;
    EXPECT_EQ(lineas[5], password);
    EXPECT_EQ(lineas[6], password);
    EXPECT_EQ(lineas[7], expresion + "9");
    EXPECT_EQ(lineas[8], expresion + "9") << "= with more than the expression reveals nothing";
}

TEST_F(CalculatorGameTest, OnlyTheExactExpressionReveals) {
    struct Caso {
        const char* teclas;
        const char* porque;
    };
    const Caso casos[] = {
        {"9 + 5 9 × 6 + 5 3 × 7 + 2 3 × 5 + 6 1", "the same amounts in another order"},
        {"6 . 5 9 × 7 . 2 3 × 9 . 3 9 × 5 . 6 1", "a point instead of the comma"},
        {"6 + 5 9 × 7 + 2 3 × 9 + 3 9 × 5 + 6", "an amount cut short"},
    };
    for (const Caso& c : casos) {
        GameRun run = JugarSinFallos(Abrir() + Pulsar(c.teclas) + "text #Display\nwait 1.2\n" +
                                     "text #Display\nquit\n");
        ASSERT_EQ(run.lines.size(), 2u) << run.transcript();
        EXPECT_EQ(run.lines[1], run.lines[0]) << c.porque;
    }
}

TEST_F(CalculatorGameTest, LeavingDuringTheRevealEndsIt) {
    GameRun run = JugarSinFallos(Abrir() + Pulsar(kExpresion) +
                                 "frames 6\ntext #Display\n"
                                 "tap Movil/Apps/AppCalculadora/Bar/Atras\nwait 0.5\n"
                                 "tap #IconoCalculadora\nwait 0.5\ntext #Display\n" +
                                 Pulsar("C") + "text #Display\nquit\n");
    ASSERT_EQ(run.lines.size(), 3u) << run.transcript();
    EXPECT_EQ(run.lines[1], run.lines[0]) << "back to the password the reveal ends with";
    EXPECT_EQ(run.lines[2], "") << "the clear key works again";
}

TEST_F(CalculatorGameTest, ThePasswordIsInThePlayersLanguage) {
    std::vector<std::string> passwords;
    for (int lang : {0, 1}) {
        datos_ = tmp_.file(lang == 0 ? "es" : "en");
        YaPresentado(lang);
        GameRun run =
            JugarSinFallos(Abrir() + Pulsar(kExpresion) + "wait 1.2\ntext #Display\nquit\n");
        ASSERT_EQ(run.lines.size(), 1u) << run.transcript();
        passwords.push_back(run.lines[0]);
    }
    EXPECT_NE(passwords[0], passwords[1]);
}

}  // namespace
}  // namespace zvtest
