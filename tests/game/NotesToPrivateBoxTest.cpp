// The chain from the notes' lock to the private box, played in each language over a few launches
// of one phone, each answer typed as the screen showed it: the lock's solution clue, a chat, the
// notes' reveals, a picture's alt text, the calculator's display. Afterwards the camera, maps and
// phone apps open.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "tests/game/LecturaPantalla.h"
#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

struct Idioma {
    int lang;
    const char* aceptar;
    const char* escribe;        // how a lock's solution clue introduces what to type
    const char* pedido;         // how the flatmate asks for the food
    const char* codigoCarpeta;  // how the illustrator gives the folder's code
    const char* marcado;        // the receipt's marked lines
    const char* teclaEscribe;   // "key 0 types 9"
};
const Idioma kIdiomas[] = {
    {0, "ACEPTAR", "Escribe: ", "me compras ", "código de la carpeta es ",
     "marcado en amarillo: ", " escribe "},
    {1, "ACCEPT", "Type: ", "get me some ", "folder code is ", "marked in yellow: ", " types "}};

// Test names and failure messages name the language alone.
void PrintTo(const Idioma& _idioma, std::ostream* _os) {
    *_os << (_idioma.lang ? "en" : "es");
}

const std::string kAlerta =
    "text Movil/Alertas/AlertView/Titulo\ntext Movil/Alertas/AlertView/Mensaje\n";
const std::string kNotas = "Movil/Apps/AppNotas";
const std::string kDocs = "Movil/Apps/AppDocumentos";
const std::string kBox = "Movil/Apps/AppBoxToBox";

bool Tiene(const GameRun& _run, const std::string& _linea) {
    return std::find(_run.lines.begin(), _run.lines.end(), _linea) != _run.lines.end();
}

class NotesToPrivateBoxTest : public PhoneFixture, public ::testing::WithParamInterface<Idioma> {
  protected:
    // A lock's solution, from the clue button of the app `_app` whose icon is `_icono`.
    std::string Solucion(const std::string& _icono, const std::string& _app) const {
        return "tap " + _icono + "\nwait 0.5\ntap " + _app + "/Bar/Pista\ntap #PistaSolucion\n" +
               kAlerta + "tap =" + GetParam().aceptar + "\ntap #CerrarPistas\ntap " + _app +
               "/Bar/Atras\nwait 0.5\n";
    }
};

TEST_P(NotesToPrivateBoxTest, FromTheNotesLockToThePrivateBox) {
    const Idioma& idioma = GetParam();
    const std::string aceptar = std::string("tap =") + idioma.aceptar + "\n";
    YaPresentado(idioma.lang);

    // What the player reads first: the notes' lock clue, the flatmate's request, the gallery's
    // way into the documents, the laser lock's answer, the illustrator's folder code.
    GameRun lee = JugarSinFallos(
        std::string(kAbrir) + Solucion("#IconoNotas", kNotas) +
        Solucion("#IconoDocumentos", kDocs) + Solucion("#IconoBoxToBox", kBox) +
        "tap #IconoWitzapp\nwait 0.5\ntap #ChatDaniel\nwait 1\ndump #Column\n"
        "tap #WitzappBack\nwait 0.5\ndrag #ChatJulia 0 900\nwait 0.5\ntap #ChatLaura\nwait 1\n"
        "dump #Column\nquit\n");
    ASSERT_GE(lee.lines.size(), 6u) << lee.transcript();
    const std::string notas = Tras(lee.lines[1], idioma.escribe);
    const std::string documentos = Tras(lee.lines[3], idioma.escribe);
    const std::string cancion = Tras(lee.lines[5], idioma.escribe);
    ASSERT_FALSE(notas.empty() || documentos.empty() || cancion.empty()) << lee.transcript();
    // The two chats' columns, one after the other.
    const auto segunda = std::find_if(lee.lines.begin() + 7, lee.lines.end(), [](auto& l) {
        return l.rfind("<object name=\"Column\"", 0) == 0;
    });
    ASSERT_NE(segunda, lee.lines.end());
    GameRun daniel = lee, laura = lee;
    daniel.lines.assign(lee.lines.begin() + 6, segunda);
    laura.lines.assign(segunda, lee.lines.end());
    std::string comida = EnBurbujas(Burbujas(daniel), idioma.pedido);
    comida = comida.substr(0, comida.find_first_of("?. "));
    const std::string carpeta = EnBurbujas(Burbujas(laura), idioma.codigoCarpeta);
    ASSERT_FALSE(comida.empty() || carpeta.empty()) << lee.transcript();

    // The notes open; the missing food shows the gallery's password, which opens the gallery;
    // the documents open, and their pictures tell the tasks' colours, the calculator's keys and
    // (through their own clue panel) the tickets' code.
    GameRun abre = JugarSinFallos(
        std::string(kAbrir) + PasoNotas(notas, comida) + "tap #IconoDocumentos\nwait 0.5\n" +
        Escribir(kDocs + "/Bloqueo/Campo", documentos, kDocs + "/Bloqueo/Verificar") +
        "tap #DocCosas\nwait 0.2\ndump " + kDocs + "/Detalle/VistaCosas/Hoja\nkey back\n" +
        "wait 0.2\ntap #DocCalculadora\nwait 0.2\ndump " + kDocs +
        "/Detalle/VistaCalculadora/Hoja\nkey back\nwait 0.2\n" + "tap #DocBilletes\nwait 0.2\n" +
        "tap " + kDocs + "/AlertInputDocumentos/Tarjeta/Pista\ntap #PistaSolucion\n" + kAlerta +
        aceptar + "tap #CerrarPistas\nquit\n");
    ASSERT_EQ(abre.lines.size(), 18u) << abre.transcript();
    const std::string galeria = abre.lines[0];
    const std::vector<std::string> ciclo(abre.lines.begin() + 1, abre.lines.begin() + 5);
    const std::vector<std::string> tareas(abre.lines.begin() + 5, abre.lines.begin() + 14);
    const std::vector<std::string> cosas = LineasAlt(abre.lines[14]);
    const std::vector<std::string> teclas = LineasAlt(abre.lines[15]);
    const std::string billetes = abre.lines[17];

    // The tasks to their colours, now that the documents are open; the tickets open with their
    // code; the gallery with the notes' first reveal.
    const std::vector<int> pasos = ToquesTareas(ciclo, tareas, cosas);
    for (size_t t = 0; t < pasos.size(); ++t)
        ASSERT_GE(pasos[t], 0) << tareas[t];
    GameRun tareasRun = JugarSinFallos(std::string(kAbrir) + PasoTareas(pasos) +
                                       PasoBilletes(billetes) + "tap #IconoGaleria\nwait 0.5\n" +
                                       Escribir("Movil/Apps/AppGaleria/Bloqueo/Campo", galeria,
                                                "Movil/Apps/AppGaleria/Bloqueo/Verificar") +
                                       "visible Movil/Apps/AppGaleria/Bloqueo\nquit\n");
    ASSERT_EQ(tareasRun.lines.size(), 3u) << tareasRun.transcript();
    const std::string correo = tareasRun.lines[0];
    EXPECT_FALSE(correo.empty());
    EXPECT_FALSE(LineasAlt(tareasRun.lines[1]).empty()) << "the tickets open";
    EXPECT_EQ(tareasRun.lines[2], "false") << "the gallery opens";

    // BoxToBox: the scan fails, the song answers the question; the design box takes the
    // illustrator's code; the receipt shows the marked amounts.
    GameRun box =
        JugarSinFallos(std::string(kAbrir) + PasoBoxToBox(aceptar, cancion, carpeta) + "quit\n");
    ASSERT_GE(box.lines.size(), 2u) << box.transcript();
    EXPECT_FALSE(LineasAlt(box.lines[0]).empty() && LineasAlt(box.lines[1]).empty())
        << "the design box opens\n"
        << box.transcript();
    const std::string expresion = SumaMarcada(LineasAlt(box.lines.back()), idioma.marcado);

    // The calculator: each character of the amounts joined with "+" typed on the key the
    // instructions say types it; the display blinks and then keeps the private box's password.
    const std::map<std::string, std::string> teclaDe = TeclasDe(teclas, idioma.teclaEscribe);
    const std::string pulsar = Teclear(expresion, teclaDe);
    ASSERT_FALSE(pulsar.empty()) << "no key types a character of " << expresion;
    GameRun calc = JugarSinFallos(std::string(kAbrir) + PasoCalculadora(pulsar) + "quit\n");
    ASSERT_EQ(calc.lines.size(), 2u) << calc.transcript();
    EXPECT_EQ(calc.lines[0], expresion);
    const std::string privada = calc.lines[1];

    // The private box takes the calculator's password; the camera, maps and phone open; the
    // mail, once the internet app is open, takes the notes' second reveal.
    Guardar({{"ZV2_INTERNET", 1}});
    GameRun fin = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoBoxToBox\nwait 0.5\ntap #CajaPrivada\nwait 0.2\n" +
        Escribir(kBox + "/AlertInputBoxToBox/Tarjeta/Campo", privada,
                 kBox + "/AlertInputBoxToBox/Tarjeta/Verificar") +
        "wait 0.8\nvisible #Notificacion\nwait 6\ntap #CajaPrivada\n" + "wait 0.2\nvisible " +
        kBox + "/Detalle/Privado\nkey back\nwait 0.2\nkey back\n" +
        "wait 0.5\ntap #IconoCamara\nwait 0.5\nvisible Movil/Apps/AppCamara\nkey back\n" +
        "wait 0.5\ntap #IconoMapas\nwait 0.5\nvisible Movil/Apps/AppMapas\nkey back\nwait 0.5\n" +
        "tap #IconoTelefono\nwait 0.5\nvisible Movil/Apps/AppTelefono\nkey back\nwait 0.5\n" +
        "tap #IconoEmail\nwait 0.5\n" +
        Escribir("Movil/Apps/AppEmail/Bloqueo/Campo", correo,
                 "Movil/Apps/AppEmail/Bloqueo/Entrar") +
        "visible Movil/Apps/AppEmail/Bloqueo\nprefs\nquit\n");
    ASSERT_GE(fin.lines.size(), 6u) << fin.transcript();
    EXPECT_EQ(std::vector<std::string>(fin.lines.begin(), fin.lines.begin() + 6),
              (std::vector<std::string>{"true", "true", "true", "true", "true", "false"}))
        << fin.transcript();
    for (const char* clave : {"ZV2_NOTAS=1", "MANZANOTA=1", "ZV2_GALERIA=1", "ZV2_DOCUMENTOS=1",
                              "TAREOTA=1", "DOC_BLOQUEADO=1", "ZV2_DROPBOX=1",
                              "DROPBOX_BLOQUEADO1=1", "DROPBOX_BLOQUEADO2=1", "ZV2_CORREO=1"})
        EXPECT_TRUE(Tiene(fin, clave)) << clave;
}

INSTANTIATE_TEST_SUITE_P(Idiomas, NotesToPrivateBoxTest, ::testing::ValuesIn(kIdiomas),
                         [](const auto& _info) { return _info.param.lang ? "en" : "es"; });

}  // namespace
}  // namespace zvtest
