// The notes app through the game: its lock and clues, the diary, the shopping list solved on the
// last letter of the missing food, the task colours, and both reveals kept across launches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/game/LecturaPantalla.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

const std::string kApp = "Movil/Apps/AppNotas";
const std::string kCompra = kApp + "/Detalle/Compra";
const std::string kTareas = kApp + "/Detalle/Tareas";
const std::string kAlerta =
    "text Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n";

bool Tiene(const GameRun& _run, const std::string& _linea) {
    return std::find(_run.lines.begin(), _run.lines.end(), _linea) != _run.lines.end();
}

class NotesGameTest : public PhoneFixture {
  protected:
    struct Idioma {
        int lang;
        const char* aceptar;
        const char* escribe;  // how the lock's solution clue introduces what to type
    };
    static constexpr Idioma kIdiomas[] = {{0, "ACEPTAR", "Escribe: "}, {1, "ACCEPT", "Type: "}};

    static std::string Abrir() { return std::string(kAbrir) + "tap #IconoNotas\nwait 0.5\n"; }
    // The lock's solution, as its clue panel shows it.
    static std::string SolucionDelBloqueo() {
        return "tap " + kApp + "/Bar/Pista\ntap #PistaSolucion\n" + kAlerta;
    }
    // What `_chat` asks to be bought, read from its conversation in language `_lang` (the
    // run's own when empty): the word after "compras" / "some".
    std::string Pedido(const std::string& _chat, const std::string& _lang = "") {
        const std::string antes = datos_;
        if (!_lang.empty()) {
            datos_ = tmp_.file("chat_" + _lang);
            YaPresentado(_lang == "en" ? 1 : 0);
        }
        GameRun run =
            JugarSinFallos(std::string(kAbrir) + "tap #IconoWitzapp\nwait 0.5" +
                           "\nwait 0.5\ntap #Chat" + _chat + "\nwait 1\ndump #Column\nquit\n");
        datos_ = antes;
        for (const std::string& burbuja : Burbujas(run))
            for (const char* marca : {"me compras ", "get me some "}) {
                std::string resto = Tras(burbuja, marca);
                if (!resto.empty()) return resto.substr(0, resto.find_first_of("?. "));
            }
        ADD_FAILURE() << "no shopping request in the chat " << _chat << run.transcript();
        return "";
    }
    static std::string Desbloquear(const std::string& _respuesta) {
        return "tap " + kApp + "/Bloqueo/Campo\ntype " + _respuesta + "\ntap " + kApp +
               "/Bloqueo/Verificar\nwait 0.2\n";
    }
};

TEST_F(NotesGameTest, TheLockOpensWithWhatItsSolutionClueSaysAndThenItsClueButtonGoes) {
    for (const Idioma& idioma : kIdiomas) {
        datos_ = tmp_.file("lock" + std::to_string(idioma.lang));
        YaPresentado(idioma.lang);
        GameRun pistas = JugarSinFallos(
            Abrir() + "tap " + kApp + "/Bar/Pista\n" +
            "visible #Pista1\nvisible #Pista2\nvisible #PistaSolucion\ntap #Pista1\n" + kAlerta +
            "tap =" + idioma.aceptar + "\ntap #Pista2\n" + kAlerta + "tap =" + idioma.aceptar +
            "\ntap #PistaSolucion\n" + kAlerta + "quit\n");
        ASSERT_EQ(pistas.lines.size(), 9u) << pistas.transcript();
        EXPECT_EQ(pistas.lines[0] + pistas.lines[1] + pistas.lines[2], "truetruetrue");
        EXPECT_FALSE(pistas.lines[4].empty());
        EXPECT_FALSE(pistas.lines[6].empty());
        EXPECT_NE(pistas.lines[4], pistas.lines[6]);
        EXPECT_EQ(pistas.lines[7], idioma.lang ? "SOLUTION" : "SOLUCIÓN");
        const std::string respuesta = Tras(pistas.lines[8], idioma.escribe);
        ASSERT_FALSE(respuesta.empty()) << pistas.lines[8];

        // In other capitals it opens; the clue button goes once the lock is gone, also at the
        // next launch from the first showing on.
        std::string mayusculas = respuesta;
        std::transform(mayusculas.begin(), mayusculas.end(), mayusculas.begin(), ::toupper);
        GameRun abre =
            JugarSinFallos(Abrir() + "visible " + kApp + "/Bar/Pista\n" + Desbloquear(mayusculas) +
                           "visible " + kApp + "/Bloqueo\nvisible " + kApp + "/Bar/Pista\nquit\n");
        EXPECT_EQ(abre.lines, (std::vector<std::string>{"true", "false", "false"}));
        GameRun despues = JugarSinFallos(Abrir() + "visible " + kApp + "/Bloqueo\nvisible " + kApp +
                                         "/Bar/Pista\nvisible #NotaDiario\nquit\n");
        EXPECT_EQ(despues.lines, (std::vector<std::string>{"false", "false", "true"}));
    }
}

TEST_F(NotesGameTest, TheListOpensEachNoteAndBackReturnsToIt) {
    YaPresentado(1);
    Guardar({{"ZV2_NOTAS", 1}});
    const std::string lista = kApp + "/Principal/";
    GameRun run =
        JugarSinFallos(Abrir() + "text " + lista + "CabeceraPersonales\ntext " + lista +
                       "CabeceraOtras\n" + "text " + lista + "NotaDiario/Titulo\ntext " + lista +
                       "NotaCompra/Titulo\ntext " + lista + "NotaTareas/Titulo\n" +
                       // The diary; the phone's back key returns to the list.
                       "tap #NotaDiario\nwait 0.2\nvisible " + kApp + "/Detalle/Diario\nvisible " +
                       kApp + "/Principal\ntext " + kApp + "/Detalle/Diario/Hoja/Frase8/Texto\n" +
                       "key back\nwait 0.2\nvisible " + kApp + "/Principal\n" +
                       // The shopping list; the bar's back arrow returns to the list.
                       "tap #NotaCompra\nwait 0.2\nvisible " + kApp + "/Detalle/Diario\ntext " +
                       kCompra + "/TituloCompra\ntext " + kCompra + "/ItemAgua/Texto\ntext " +
                       kCompra + "/Anadir/Escrito\ntap " + kApp + "/Bar/Atras\nwait 0.2\n" +
                       "tap #NotaTareas\nwait 0.2\ntext " + kTareas + "/TituloTareas\ntext " +
                       kTareas + "/ListaTareas/TareaBilletes/Texto\n" +
                       // Back to the list, and out of the app.
                       "tap " + kApp + "/Bar/Atras\nwait 0.2\ntap " + kApp +
                       "/Bar/Atras\nwait 0.2\nvisible #IconoNotas\nquit\n");
    const std::vector<std::string> esperado = {
        "Personal notes",
        "Other notes",
        "Diary",
        "Shopping list",
        "Tasks",
        "true",
        "false",
        "On Friday it all ends. On Saturday I'll be someone else, far from here.",
        "true",
        "false",
        "Shopping list",
        "Mineral water",
        "Add to the list…",
        "Task",
        "But Tickets",
        "true"};
    EXPECT_EQ(run.lines, esperado) << run.transcript();
}

TEST_F(NotesGameTest, TheShoppingListTakesTheMissingFoodOnItsLastLetterInAnyCapitals) {
    for (const Idioma& idioma : kIdiomas) {
        datos_ = tmp_.file("compra" + std::to_string(idioma.lang));
        YaPresentado(idioma.lang);
        Guardar({{"ZV2_NOTAS", 1}});
        // The food is the one a chat asks to be bought, in each language.
        const std::string comida = Pedido("Daniel");
        const std::string otra = Pedido("Daniel", idioma.lang ? "es" : "en");
        ASSERT_FALSE(comida.empty());
        ASSERT_NE(comida, otra);
        std::string mayusculas = comida;
        std::transform(mayusculas.begin(), mayusculas.end(), mayusculas.begin(), ::toupper);
        const std::string casi = mayusculas.substr(0, mayusculas.size() - 1);

        GameRun run = JugarSinFallos(
            Abrir() + "tap #NotaCompra\nwait 0.2\ntap " + kCompra + "/Anadir\ntype " + otra +
            "\nframes 2\ntext " + kCompra + "/Anadir/Escrito\nvisible " + kCompra +
            "/ClaveCompra\n" +
            // Back closes the keyboard and the note; the keyboard opens empty again.
            "key back\nwait 0.2\ntap #NotaCompra\nwait 0.2\ntap " + kCompra + "/Anadir\n" +
            "frames 1\ntext " + kCompra + "/Anadir/Escrito\ntype " + casi + "\nframes 2\n" +
            "visible " + kCompra + "/ClaveCompra\ntype " + mayusculas.substr(casi.size()) +
            "\nvisible " + kCompra + "/ClaveCompra\nvisible " + kCompra + "/Anadir\nvisible " +
            kCompra + "/PistaCompra\ntext " + kCompra + "/ClaveCompra/Etiqueta\ntext " + kCompra +
            "/ClaveCompra/Clave\nprefs\n" +
            // Another note open with the keyboard still holding the answer: solved again, the
            // same way.
            "key back\nwait 0.2\ntap #NotaTareas\nwait 0.5\nkey back\nwait 0.2\n"
            "tap #NotaCompra\nwait 0.2\nvisible " +
            kCompra + "/ClaveCompra\nvisible " + kCompra + "/Anadir\nquit\n");
        ASSERT_GE(run.lines.size(), 10u) << run.transcript();
        EXPECT_EQ(run.lines[0], otra) << "what is typed shows on the list's line";
        EXPECT_EQ(run.lines[1], "false") << "the other language's word does not count";
        EXPECT_EQ(run.lines[2], idioma.lang ? "Add to the list…" : "Añadir a la lista…");
        EXPECT_EQ(run.lines[3], "false");
        EXPECT_EQ(run.lines[4], "true") << "solved on the last letter, with no confirm key";
        EXPECT_EQ(run.lines[5], "false");
        EXPECT_EQ(run.lines[6], "false") << "the list's clue button goes with it";
        EXPECT_EQ(run.lines[7], idioma.lang ? "PASSWORD" : "CONTRASEÑA");
        const std::string clave = run.lines[8];
        EXPECT_TRUE(Tiene(run, "MANZANOTA=1"));
        EXPECT_EQ(std::vector<std::string>(run.lines.end() - 2, run.lines.end()),
                  (std::vector<std::string>{"true", "false"}));

        // The revealed password opens the gallery; the reveal stays at the next launch.
        GameRun galeria = JugarSinFallos(
            std::string(kAbrir) + "tap #IconoGaleria\nwait 0.5\ntap " +
            "Movil/Apps/AppGaleria/Bloqueo/Campo\ntype " + clave +
            "\ntap Movil/Apps/AppGaleria/Bloqueo/Verificar\nwait 0.2\n"
            "visible Movil/Apps/AppGaleria/Bloqueo\ntap Movil/Apps/AppGaleria/Bar/Atras\n"
            "wait 0.2\ntap #IconoNotas\nwait 0.5\ntap #NotaCompra\nwait 0.2\nvisible " +
            kCompra + "/ClaveCompra\nvisible " + kCompra + "/Anadir\nquit\n");
        EXPECT_EQ(galeria.lines, (std::vector<std::string>{"false", "true", "false"}))
            << galeria.transcript();
    }
}

TEST_F(NotesGameTest, ATaskStepsThroughThePaletteAndItsSignFollowsItsColour) {
    YaPresentado();
    Guardar({{"ZV2_NOTAS", 1}});
    const std::string tarea = kTareas + "/ListaTareas/TareaComprar";
    std::string script = Abrir() + "tap #NotaTareas\nwait 0.2\n";
    for (int i = 0; i < 5; ++i) {
        if (i > 0) script += "tap " + tarea + "\n";
        script += "dump " + tarea + "\ntext " + tarea + "/Signo\n";
    }
    script += "dump " + kTareas + "/ListaTareas/TareaLeer\nquit\n";
    GameRun run = JugarSinFallos(script);
    // Each dump is the row, its caption and its sign, then the `text` answer.
    std::vector<std::string> colores, signos;
    for (size_t i = 0; i + 4 < run.lines.size() && colores.size() < 5; i += 5) {
        const std::string& fila = run.lines[i];
        const size_t at = fila.find("color=\"");
        ASSERT_NE(at, std::string::npos) << fila;
        colores.push_back(fila.substr(at + 7, 9));
        signos.push_back(run.lines[i + 4]);
    }
    ASSERT_EQ(colores.size(), 5u) << run.transcript();
    // Four colours, each with its own sign, and the last one wraps to the first.
    for (size_t i = 0; i < 4; ++i)
        for (size_t j = i + 1; j < 4; ++j) {
            EXPECT_NE(colores[i], colores[j]);
            EXPECT_NE(signos[i], signos[j]);
        }
    EXPECT_EQ(colores[4], colores[0]);
    EXPECT_EQ(signos[4], signos[0]);
    for (const std::string& signo : signos)
        EXPECT_FALSE(signo.empty());
    // The other tasks keep theirs.
    ASSERT_GT(run.lines.size(), 25u);
    EXPECT_NE(run.lines[25].find(colores[0]), std::string::npos) << run.lines[25];
}

TEST_F(NotesGameTest, TheTasksTakeTheirColoursFromTheDocumentsOnlyOnceTheDocumentsAreOpen) {
    const char* filas[] = {"Comprar", "Leer",  "Viajar",   "Comida",   "Apuntes",
                           "Receta",  "Tenis", "Billetes", "Programar"};
    for (const Idioma& idioma : kIdiomas) {
        const std::string base = "tareas" + std::to_string(idioma.lang);
        // What the documents show: the lock's answer, then the things-to-do picture.
        datos_ = tmp_.file(base + "_docs");
        YaPresentado(idioma.lang);
        GameRun docs = JugarSinFallos(std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\ntap " +
                                      "Movil/Apps/AppDocumentos/Bar/Pista\ntap #PistaSolucion\n" +
                                      kAlerta + "tap =" + idioma.aceptar + "\ntap #CerrarPistas\n");
        ASSERT_EQ(docs.lines.size(), 2u) << docs.transcript();
        const std::string documentos = Tras(docs.lines[1], idioma.escribe);
        Guardar({{"ZV2_DOCUMENTOS", 1}});
        GameRun cosas = JugarSinFallos(
            std::string(kAbrir) +
            "tap #IconoDocumentos\nwait 0.5\ntap Movil/Apps/AppDocumentos/Principal/Lista/"
            "DocCosas\nwait 0.2\ndump Movil/Apps/AppDocumentos/Detalle/VistaCosas/Hoja\nquit\n");
        ASSERT_EQ(cosas.lines.size(), 1u) << cosas.transcript();
        // One line per task: "name: colour sign".
        std::vector<std::string> etiquetas, signos;
        for (const std::string& linea : LineasAlt(cosas.lines[0])) {
            const size_t dos = linea.find(": ");
            ASSERT_NE(dos, std::string::npos) << linea;
            etiquetas.push_back(linea.substr(0, dos));
            signos.push_back(linea.substr(linea.rfind(' ') + 1));
        }
        ASSERT_EQ(etiquetas.size(), std::size(filas)) << cosas.lines[0];

        datos_ = tmp_.file(base);
        YaPresentado(idioma.lang);
        Guardar({{"ZV2_NOTAS", 1}});
        // The signs in the order a tap steps through them, from the first.
        const std::string primera = kTareas + "/ListaTareas/TareaComprar";
        GameRun ciclo = JugarSinFallos(
            Abrir() + "tap #NotaTareas\nwait 0.2\ntext " + primera + "/Signo\ntap " + primera +
            "\ntext " + primera + "/Signo\ntap " + primera + "\ntext " + primera + "/Signo\ntap " +
            primera + "\ntext " + primera + "/Signo\nquit\n");
        ASSERT_EQ(ciclo.lines.size(), 4u) << ciclo.transcript();

        // Each task as the picture draws it: its label matched with the task's caption.
        GameRun nombres = JugarSinFallos(Abrir() + "tap #NotaTareas\nwait 0.2\n" + [&] {
            std::string s;
            for (const char* fila : filas)
                s += "text " + kTareas + "/ListaTareas/Tarea" + fila + "/Texto\n";
            return s;
        }() + "quit\n");
        ASSERT_EQ(nombres.lines.size(), std::size(filas)) << nombres.transcript();
        const std::vector<int> pareja = Emparejar(nombres.lines, etiquetas);
        std::string toques;
        for (size_t t = 0; t < std::size(filas); ++t) {
            ASSERT_GE(pareja[t], 0) << nombres.lines[t];
            const auto paso = std::find(ciclo.lines.begin(), ciclo.lines.end(),
                                        signos[static_cast<size_t>(pareja[t])]);
            ASSERT_NE(paso, ciclo.lines.end()) << signos[static_cast<size_t>(pareja[t])];
            for (auto i = ciclo.lines.begin(); i != paso; ++i)
                toques += "tap " + kTareas + "/ListaTareas/Tarea" + filas[t] + "\n";
        }

        // The right colours wait for the documents app; opening it in the same run is enough.
        GameRun run = JugarSinFallos(
            Abrir() + "tap #NotaTareas\nwait 0.2\n" + toques + "frames 2\nvisible " + kTareas +
            "/ClaveTareas\nkey back\nwait 0.2\nkey back\nwait 0.5\n" +
            "tap #IconoDocumentos\nwait 0.5\ntap Movil/Apps/AppDocumentos/Bloqueo/Campo\ntype " +
            documentos + "\ntap Movil/Apps/AppDocumentos/Bloqueo/Verificar\nwait 0.2\n" +
            "key back\nwait 0.5\nprefs\ntap #IconoNotas\nframes 1\nprefs\n" +
            "tap #NotaTareas\nwait 0.2\nvisible " + kTareas + "/ClaveTareas\nvisible " + kTareas +
            "/ListaTareas\nvisible " + kTareas + "/PistaTareas\ntext " + kTareas +
            "/ClaveTareas/Etiqueta\ntext " + kTareas + "/ClaveTareas/Clave\nquit\n");
        ASSERT_GE(run.lines.size(), 6u) << run.transcript();
        EXPECT_EQ(run.lines[0], "false") << "nothing before the documents app is open";
        const auto tareota = std::find(run.lines.begin(), run.lines.end(), "TAREOTA=1");
        ASSERT_NE(tareota, run.lines.end()) << run.transcript();
        // Keys print in order, TAREOTA before ZV2_...: it was not there when the documents' key
        // was first listed, only on the first frame of the notes after it.
        const auto documentosAbierta =
            std::find(run.lines.begin(), run.lines.end(), "ZV2_DOCUMENTOS=1");
        EXPECT_LT(documentosAbierta, tareota);
        const std::vector<std::string> fin(run.lines.end() - 5, run.lines.end());
        EXPECT_EQ(fin[0] + fin[1] + fin[2], "truefalsefalse");
        EXPECT_EQ(fin[3], idioma.lang ? "Password" : "Contraseña");

        // The revealed password opens the mail once the internet app is open too; the reveal
        // stays at the next launch.
        Guardar({{"ZV2_INTERNET", 1}});
        GameRun correo = JugarSinFallos(
            std::string(kAbrir) +
            "tap #IconoEmail\nwait 0.5\ntap Movil/Apps/AppEmail/Bloqueo/Campo\ntype " + fin[4] +
            "\ntap Movil/Apps/AppEmail/Bloqueo/Entrar\nwait 0.2\n"
            "visible Movil/Apps/AppEmail/Bloqueo\ntap Movil/Apps/AppEmail/Bar/Atras\nwait 0.2\n"
            "tap #IconoNotas\nwait 0.5\ntap #NotaTareas\nwait 0.2\nvisible " +
            kTareas + "/ClaveTareas\nvisible " + kTareas + "/ListaTareas\nquit\n");
        EXPECT_EQ(correo.lines, (std::vector<std::string>{"false", "true", "false"}));
    }
}

TEST_F(NotesGameTest, EachPuzzleHasAOneCluePanelOfItsOwn) {
    YaPresentado(1);
    Guardar({{"ZV2_NOTAS", 1}});
    const std::string panel = kApp + "/PistasNotas";
    const std::string botones = "visible " + panel + "/Tarjeta/Pista1\nvisible " + panel +
                                "/Tarjeta/Pista2\nvisible " + panel + "/Tarjeta/PistaSolucion\n";
    GameRun run = JugarSinFallos(
        Abrir() + "tap #NotaCompra\nwait 0.2\ntap " + kCompra + "/PistaCompra\n" + botones +
        "tap #Pista1\n" + kAlerta + "tap =ACCEPT\ntap #CerrarPistas\nkey back\nwait 0.2\n" +
        "tap #NotaTareas\nwait 0.2\ntap " + kTareas + "/PistaTareas\n" + botones + "tap #Pista1\n" +
        kAlerta + "tap =ACCEPT\n" +
        // Leaving the app (the phone's back key: the panel
        // covers the bar) closes the panel.
        "key back\nwait 0.2\nkey back\nwait 0.2\nvisible " + panel + "\nquit\n");
    ASSERT_EQ(run.lines.size(), 11u) << run.transcript();
    for (size_t desde : {0u, 5u}) {
        EXPECT_EQ(run.lines[desde] + run.lines[desde + 1] + run.lines[desde + 2], "truefalsefalse");
        EXPECT_EQ(run.lines[desde + 3], "CLUE");
        EXPECT_FALSE(run.lines[desde + 4].empty());
    }
    EXPECT_EQ(run.lines[4], "Read the chats and add the missing food");
    EXPECT_NE(run.lines[9], run.lines[4]);
    EXPECT_EQ(run.lines[10], "false");
}

}  // namespace
}  // namespace zvtest
