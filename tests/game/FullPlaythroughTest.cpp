// The whole game from a fresh install to the end, in each language, over several launches of one
// phone and with nothing but a player's gestures: the language, the intro, the pads, the chats,
// every locked app in an order their gates allow, the camera puzzle, the brightness code, the data
// switch, a wrong person warned, "try again", the right one, the ending again on a relaunch and
// "play again". Every answer is typed as the screen showed it just before (a lock's solution
// clue, a chat bubble, a reveal, a picture's alt text, the calculator's display), never taken
// from the answers file.
//
// At the end the saved progress and the chat history are written as text and compared with
// tests/data/playthrough/golden_<lang>.txt, so that any change of behaviour or content shows as
// a diff. When the change is meant, accept it by running this test with ZV2_ACCEPT_GOLDEN=1 in
// the environment (it rewrites the golden files instead of comparing) and commit them:
//   cd build/asan && ZV2_ACCEPT_GOLDEN=1 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
//   ctest -R FullPlaythrough
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/LecturaPantalla.h"
#include "tests/game/PhoneFixture.h"
#include "tests/media/TestClips.h"

namespace zvtest {
namespace {

struct Idioma {
    const char* nombre;
    const char* boton;  // the language of the first start
    const char* aceptar;
    const char* escribe;        // how a lock's solution clue introduces what to type
    const char* pedido;         // how the flatmate asks for the food
    const char* codigoCarpeta;  // how the illustrator gives the folder's code
    const char* marcado;        // the receipt's marked lines
    const char* teclaEscribe;   // "key 0 types 9"
    const char* usuario;        // the recipe site's solution: "User: … Password: …"
    const char* contrasena;
    const char* secreto;   // what only the person Hugo means to kill says in the last messages
    const char* ventanas;  // how the city picture of a chat gives its lit windows
};
const Idioma kIdiomas[] = {
    {"es", "#BotonEspanol", "ACEPTAR", "Escribe: ", "me compras ", "código de la carpeta es ",
     "marcado en amarillo: ", " escribe ",
     "Usuario: ", "Contraseña: ", "no se lo he contado a nadie", "de izquierda a derecha: "},
    {"en", "#BotonIngles", "ACCEPT", "Type: ", "get me some ", "folder code is ",
     "marked in yellow: ", " types ", "User: ", "Password: ", "I haven't told a soul",
     "left to right: "}};

// Test names and failure messages name the language alone.
void PrintTo(const Idioma& _idioma, std::ostream* _os) {
    *_os << _idioma.nombre;
}

const std::string kMensaje = "text Movil/Alertas/AlertView/Mensaje\n";
const std::string kNotas = "Movil/Apps/AppNotas";
const std::string kTareas = kNotas + "/Detalle/Tareas/ListaTareas/Tarea";
const std::string kDocs = "Movil/Apps/AppDocumentos";
const std::string kBox = "Movil/Apps/AppBoxToBox";
const std::string kMusica = "Movil/Apps/AppMusica";
const char* const kFilas[] = {"Comprar", "Leer",  "Viajar",   "Comida",   "Apuntes",
                              "Receta",  "Tenis", "Billetes", "Programar"};

std::string Minusculas(std::string _s) {
    std::transform(_s.begin(), _s.end(), _s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return _s;
}

std::string Digitos(const std::string& _s) {
    std::string d;
    for (char c : _s)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    return d;
}

// Where the camera puzzle's virtual screens stand, from its data: where a player turns to.
struct Pantalla {
    std::string id;
    float yaw, pitch;
};
std::vector<Pantalla> Pantallas() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/content/data/camera/puzzle.xml");
    std::stringstream s;
    s << in.rdbuf();
    const std::string xml = s.str();
    std::vector<Pantalla> out;
    const std::regex re("<screen id=\"([^\"]+)\" yaw=\"([-0-9.]+)\" pitch=\"([-0-9.]+)\"");
    for (std::sregex_iterator it(xml.begin(), xml.end(), re), end; it != end; ++it)
        out.push_back({(*it)[1], std::stof((*it)[2]), std::stof((*it)[3])});
    return out;
}

// The texts of the objects named `_nombre` in the lines of a dump answer.
std::vector<std::string> Textos(const std::vector<std::string>& _lineas,
                                const std::string& _nombre) {
    std::vector<std::string> out;
    const std::regex re("name=\"" + _nombre + "\".* text=\"([^\"]*)\"");
    std::smatch m;
    for (const auto& l : _lineas)
        if (std::regex_search(l, m, re)) out.push_back(m[1]);
    return out;
}

class FullPlaythroughTest : public PhoneFixture, public ::testing::WithParamInterface<Idioma> {
  protected:
    std::string Aceptar() const { return std::string("tap =") + GetParam().aceptar + "\n"; }
    // From the home screen: the app `_app` behind `_icono`, its clue panel, the clue `_boton`
    // read from its alert (one line), and home again.
    std::string Pista(const std::string& _icono, const std::string& _app,
                      const std::string& _boton = "#PistaSolucion") const {
        return "tap " + _icono + "\nwait 0.5\ntap " + _app + "/Bar/Pista\nwait 0.3\ntap " + _boton +
               "\n" + kMensaje + Aceptar() + "tap #CerrarPistas\nkey back\nwait 0.5\n";
    }
    static std::string Escribir(const std::string& _campo, const std::string& _texto,
                                const std::string& _boton) {
        return "tap " + _campo + "\ntype " + _texto + "\ntap " + _boton + "\nwait 0.2\n";
    }
    // The text after a lock solution's mark, or the whole message when it has none.
    std::string Respuesta(const std::string& _mensaje) const {
        const std::string tras = Tras(_mensaje, GetParam().escribe);
        return tras.empty() ? _mensaje : tras;
    }
    static std::string EnBurbujas(const GameRun& _run, size_t _desde, const std::string& _marca) {
        for (const std::string& burbuja : Burbujas(_run, _desde)) {
            const std::string resto = Tras(burbuja, _marca);
            if (!resto.empty()) return resto;
        }
        return "";
    }
    static std::string Contestar(int _veces) {
        std::string s;
        for (int i = 0; i < _veces; ++i)
            s += "tap #AnswerButton\nwait 2\ntap #Option1\nwait 5\n";
        return s;
    }

    // The saved progress and every table of the chat history, rows in id order, as text.
    std::string Estado(const GameRun& _prefs) const {
        std::string out = "# saved progress\n";
        for (const std::string& linea : _prefs.lines)
            out += linea + "\n";
        SQLite::Database db(datos_ + "/zv2.db", SQLite::OPEN_READONLY);
        SQLite::Statement tablas(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        std::vector<std::string> nombres;
        while (tablas.executeStep())
            nombres.push_back(tablas.getColumn(0).getString());
        for (const std::string& tabla : nombres) {
            out += "# table " + tabla + "\n";
            SQLite::Statement filas(db, "SELECT * FROM \"" + tabla + "\" ORDER BY rowid");
            while (filas.executeStep()) {
                for (int c = 0; c < filas.getColumnCount(); ++c)
                    out += (c ? "|" : "") + filas.getColumn(c).getString();
                out += "\n";
            }
        }
        return out;
    }
    void CompararConDorado(const std::string& _estado) const {
        const std::string archivo = std::string(ZV_SOURCE_DIR) + "/tests/data/playthrough/golden_" +
                                    GetParam().nombre + ".txt";
        if (const char* aceptar = std::getenv("ZV2_ACCEPT_GOLDEN"); aceptar && *aceptar) {
            std::ofstream(archivo, std::ios::binary) << _estado;
            return;
        }
        std::ifstream in(archivo, std::ios::binary);
        std::stringstream dorado;
        dorado << in.rdbuf();
        if (dorado.str() == _estado) return;
        const std::string nuevo = tmp_.file("estado.txt");
        std::ofstream(nuevo, std::ios::binary) << _estado;
        const std::string diff = "diff -u '" + archivo + "' '" + nuevo + "' 1>&2";
        [[maybe_unused]] const int rc = std::system(diff.c_str());
        ADD_FAILURE() << "the saved progress or the chat history differs from " << archivo
                      << " (diff above). If the change is meant, run this test with "
                         "ZV2_ACCEPT_GOLDEN=1 to rewrite the file, and commit it.";
    }
};

TEST_P(FullPlaythroughTest, FromAFreshInstallToTheEndAndPlayAgain) {
    const Idioma& idioma = GetParam();
    const std::string aceptar = Aceptar();
    ASSERT_TRUE(TestClips::get().ok());

    // First start: the language, the intro to its end, the welcome, both pads. The player reads
    // the solution clues of the first locks, the weather clip's symbols and their numbers, and
    // two chats: the flatmate asks for food, the illustrator gives the design folder's code and
    // shows a city at night.
    GameRun lee = JugarSinFallos(
        std::string("wait 0.5\ntap ") + idioma.boton + "\nwaitscene 1\nwait 40\n" +
        "text #AlertView\n" + aceptar + "wait 0.5\n" + kAbrir + Pista("#IconoNotas", kNotas) +
        Pista("#IconoDocumentos", kDocs) + Pista("#IconoBoxToBox", kBox) +
        // The weather clip, which plays while there is no mobile data, to its end.
        "tap #IconoTiempo\nwait 2\ndump #TiempoRaw\nwait 8\n" + aceptar + "wait 0.5\n" +
        "tap #IconoWitzapp\nwait 0.5\ntap #ChatDaniel\nwait 1\ndump #Column\n"
        "tap #WitzappBack\nwait 0.5\ndrag #ChatJulia 0 900\nwait 0.5\ntap #ChatLaura\nwait 1\n"
        "dump #Column\nquit\n");
    ASSERT_GE(lee.lines.size(), 7u) << lee.transcript();
    const std::string notas = Respuesta(lee.lines[1]);
    const std::string documentos = Respuesta(lee.lines[2]);
    const std::string cancion = Respuesta(lee.lines[3]);
    // "weather clip: sun 2, clouds 7, …": the numbers in the order the symbols appear.
    const std::vector<std::string> tiempo = LineasAlt(lee.lines[4]);
    const std::string internet = tiempo.empty() ? "" : Digitos(tiempo[0]);
    std::string comida = EnBurbujas(lee, Volcado(lee, 0), idioma.pedido);
    comida = comida.substr(0, comida.find_first_of("?. "));
    const std::string carpeta = EnBurbujas(lee, Volcado(lee, 1), idioma.codigoCarpeta);
    // The illustrator's city at night: its lit windows, tower by tower, as its alt text says.
    std::string ventanas;
    for (size_t i = Volcado(lee, 1); i < lee.lines.size() && ventanas.empty(); ++i)
        for (const std::string& linea : LineasAlt(lee.lines[i]))
            if (!Tras(linea, idioma.ventanas).empty())
                ventanas = Digitos(Tras(linea, idioma.ventanas));
    ASSERT_FALSE(notas.empty() || documentos.empty() || cancion.empty() || internet.empty() ||
                 comida.empty() || carpeta.empty() || ventanas.empty())
        << lee.transcript();

    // The browser opens with its code; the notes open; the missing food shows the gallery's
    // password; the documents open, and their pictures tell the tasks' colours, the
    // calculator's keys and (through their own clue panel) the tickets' code.
    const std::string compra = kNotas + "/Detalle/Compra";
    GameRun abre = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoInternet\nwait 0.5\n" +
        Escribir("Movil/Apps/AppInternet/Bloqueo/Campo", internet,
                 "Movil/Apps/AppInternet/Bloqueo/Entrar") +
        "wait 0.5\nvisible Movil/Apps/AppInternet/Bloqueo\nkey back\nwait 0.5\n" +
        "tap #IconoNotas\nwait 0.5\n" +
        Escribir(kNotas + "/Bloqueo/Campo", notas, kNotas + "/Bloqueo/Verificar") +
        "tap #NotaCompra\nwait 0.2\ntap " + compra + "/Anadir\ntype " + comida + "\nframes 2\n" +
        "text " + compra + "/ClaveCompra/Clave\nkey back\nwait 0.2\n" +
        // The order a tap steps the task signs through, from the first.
        "tap #NotaTareas\nwait 0.2\n" +
        [] {
            std::string s;
            for (int i = 0; i < 4; ++i)
                s += "text " + kTareas + "Comprar/Signo\ntap " + kTareas + "Comprar\n";
            for (const char* fila : kFilas)
                s += "text " + kTareas + fila + "/Texto\n";
            return s;
        }() +
        "key back\nwait 0.2\nkey back\nwait 0.5\n" + "tap #IconoDocumentos\nwait 0.5\n" +
        Escribir(kDocs + "/Bloqueo/Campo", documentos, kDocs + "/Bloqueo/Verificar") +
        "tap #DocCosas\nwait 0.2\ndump " + kDocs + "/Detalle/VistaCosas/Hoja\nkey back\n" +
        "wait 0.2\ntap #DocCalculadora\nwait 0.2\ndump " + kDocs +
        "/Detalle/VistaCalculadora/Hoja\nkey back\nwait 0.2\n" + "tap #DocBilletes\nwait 0.2\n" +
        "tap " + kDocs + "/AlertInputDocumentos/Tarjeta/Pista\ntap #PistaSolucion\n" + kMensaje +
        aceptar + "tap #CerrarPistas\nquit\n");
    ASSERT_EQ(abre.lines.size(), 18u) << abre.transcript();
    EXPECT_EQ(abre.lines[0], "false") << "the browser opens";
    const std::string galeria = abre.lines[1];
    const std::vector<std::string> ciclo(abre.lines.begin() + 2, abre.lines.begin() + 6);
    const std::vector<std::string> tareas(abre.lines.begin() + 6, abre.lines.begin() + 15);
    const std::vector<std::string> cosas = LineasAlt(abre.lines[15]);
    const std::vector<std::string> teclas = LineasAlt(abre.lines[16]);
    const std::string billetes = Respuesta(abre.lines[17]);

    // The tasks to their colours; the tickets open with their code; the gallery with the
    // notes' first reveal.
    std::vector<std::string> etiquetas, signos;
    for (const std::string& linea : cosas) {
        etiquetas.push_back(linea.substr(0, linea.find(": ")));
        signos.push_back(linea.substr(linea.rfind(' ') + 1));
    }
    const std::vector<int> pareja = Emparejar(tareas, etiquetas);
    std::string toques;
    for (size_t t = 0; t < std::size(kFilas); ++t) {
        ASSERT_GE(pareja[t], 0) << tareas[t];
        const auto paso =
            std::find(ciclo.begin(), ciclo.end(), signos[static_cast<size_t>(pareja[t])]);
        ASSERT_NE(paso, ciclo.end());
        for (auto i = ciclo.begin(); i != paso; ++i)
            toques += "tap " + kTareas + kFilas[t] + "\n";
    }
    GameRun tareasRun = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoNotas\nwait 0.5\ntap #NotaTareas\nwait 0.2\n" + toques +
        "frames 2\ntext " + kNotas + "/Detalle/Tareas/ClaveTareas/Clave\nkey back\nwait 0.2\n" +
        "key back\nwait 0.5\ntap #IconoDocumentos\nwait 0.5\ntap #DocBilletes\nwait 0.2\n" +
        Escribir(kDocs + "/AlertInputDocumentos/Tarjeta/Campo", billetes,
                 kDocs + "/AlertInputDocumentos/Tarjeta/Verificar") +
        "tap #DocBilletes\nwait 0.2\nvisible " + kDocs + "/Detalle/VistaBilletes\n" +
        "key back\nwait 0.2\nkey back\nwait 0.5\ntap #IconoGaleria\nwait 0.5\n" +
        Escribir("Movil/Apps/AppGaleria/Bloqueo/Campo", galeria,
                 "Movil/Apps/AppGaleria/Bloqueo/Verificar") +
        "visible Movil/Apps/AppGaleria/Bloqueo\nquit\n");
    ASSERT_EQ(tareasRun.lines.size(), 3u) << tareasRun.transcript();
    const std::string correo = tareasRun.lines[0];
    EXPECT_FALSE(correo.empty());
    EXPECT_EQ(tareasRun.lines[1], "true") << "the tickets open";
    EXPECT_EQ(tareasRun.lines[2], "false") << "the gallery opens";

    // The mail takes the task list's reveal, now that the browser is open; the recipe site's
    // clue gives its user and password; the music's lock gives its number.
    GameRun correoRun =
        JugarSinFallos(std::string(kAbrir) + "tap #IconoEmail\nwait 0.5\n" +
                       Escribir("Movil/Apps/AppEmail/Bloqueo/Campo", correo,
                                "Movil/Apps/AppEmail/Bloqueo/Entrar") +
                       "wait 0.5\nvisible Movil/Apps/AppEmail/Bloqueo\nkey back\nwait 0.5\n" +
                       Pista("#IconoRecetas", "Movil/Apps/AppRecetas") +
                       Pista("#IconoMusica", kMusica) + "quit\n");
    ASSERT_EQ(correoRun.lines.size(), 3u) << correoRun.transcript();
    EXPECT_EQ(correoRun.lines[0], "false") << "the mail opens";
    std::string usuario = Tras(correoRun.lines[1], idioma.usuario);
    usuario = usuario.substr(0, usuario.find(' '));
    const std::string contrasena = Tras(correoRun.lines[1], idioma.contrasena);
    const std::string musica = Respuesta(correoRun.lines[2]);
    ASSERT_FALSE(usuario.empty() || contrasena.empty() || musica.empty()) << correoRun.transcript();

    // The recipe site and the music open.
    const std::string recetas = "Movil/Apps/AppRecetas/Bloqueo";
    GameRun musicaRun = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoRecetas\nwait 0.5\ntap " + recetas + "/Usuario\ntype " +
        usuario + "\n" + Escribir(recetas + "/Campo", contrasena, recetas + "/Entrar") +
        "wait 0.5\nvisible " + recetas + "\nkey back\nwait 0.5\ntap #IconoMusica\nwait 0.5\n" +
        Escribir(kMusica + "/Bloqueo/Campo", musica, kMusica + "/Bloqueo/Verificar") +
        "wait 0.5\nvisible " + kMusica + "/Bloqueo\nquit\n");
    ASSERT_EQ(musicaRun.lines.size(), 2u) << musicaRun.transcript();
    EXPECT_EQ(musicaRun.lines[0], "false") << "the recipe site opens";
    EXPECT_EQ(musicaRun.lines[1], "false") << "the music opens";
    std::string patron;
    for (size_t c = 0; c < ventanas.size(); ++c)
        // A column starts lit to 1 and each tap adds one, from 6 back to 0.
        for (int i = 0; i < (ventanas[c] - '0' + 6) % 7; ++i)
            patron += "tap " + kMusica + "/Detalle/Ecualizador/Columna" + std::to_string(c) + "\n";

    // The pattern shows the songs' titles and stars; BoxToBox's scan fails, the favourite song
    // answers its question; the design box takes the illustrator's code; the receipt shows the
    // marked amounts.
    GameRun box = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoMusica\nwait 0.5\ntap " + kMusica +
        "/Principal/Cancion5\nwait 0.3\n" + patron + "tap " + kMusica +
        "/Detalle/Verificar\nwait 1\nvisible " + kMusica +
        "/Detalle/Verificar\nkey back\nwait 0.3\nkey back\nwait 0.5\n" +
        "tap #IconoBoxToBox\nwait 0.5\ndown 0 #Huella\nwait 2.1\nup 0\n" + aceptar +
        Escribir(kBox + "/Bloqueo/Pregunta/Campo", cancion, kBox + "/Bloqueo/Pregunta/Verificar") +
        "tap #CajaDiseno\nwait 0.2\n" +
        Escribir(kBox + "/AlertInputBoxToBox/Tarjeta/Campo", carpeta,
                 kBox + "/AlertInputBoxToBox/Tarjeta/Verificar") +
        "tap #CajaDiseno\nwait 0.2\nvisible " + kBox + "/Detalle/Diseno\nkey back\nwait 0.2\n" +
        "tap #CajaTicket\nwait 0.2\ndump " + kBox + "/Detalle/Ticket/Recibo\nquit\n");
    ASSERT_EQ(box.lines.size(), 3u) << box.transcript();
    EXPECT_EQ(box.lines[0], "false") << "the equalizer is solved";
    EXPECT_EQ(box.lines[1], "true") << "the design box opens";
    std::string expresion;
    for (const std::string& linea : LineasAlt(box.lines[2])) {
        const std::string marcado = Tras(linea, idioma.marcado);
        if (marcado.empty()) continue;
        expresion += (expresion.empty() ? "" : "+") + marcado.substr(marcado.rfind(' ') + 1);
    }

    // The calculator: each character of the amounts joined with "+" typed on the key the
    // instructions say types it; the display blinks and then keeps the private box's password.
    std::map<std::string, std::string> teclaDe;  // character typed -> key label
    for (const std::string& linea : teclas) {
        const size_t verbo = linea.find(idioma.teclaEscribe);
        if (verbo == std::string::npos) continue;
        const std::string antes = linea.substr(0, verbo);
        teclaDe[linea.substr(verbo + std::string(idioma.teclaEscribe).size())] =
            antes.substr(antes.rfind(' ') + 1);
    }
    std::string pulsar;
    for (char c : expresion) {
        const auto tecla = teclaDe.find(std::string(1, c));
        ASSERT_NE(tecla, teclaDe.end()) << "no key types " << c;
        pulsar += "tap =" + tecla->second + "\n";
    }
    GameRun calc = JugarSinFallos(std::string(kAbrir) + "tap #IconoCalculadora\nwait 0.5\n" +
                                  pulsar + "text #Display\nwait 1.2\ntext #Display\nquit\n");
    ASSERT_EQ(calc.lines.size(), 2u) << calc.transcript();
    EXPECT_EQ(calc.lines[0], expresion);
    const std::string privada = calc.lines[1];

    // The private box takes the calculator's password; the camera opens.
    GameRun privado = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoBoxToBox\nwait 0.5\ntap #CajaPrivada\nwait 0.2\n" +
        Escribir(kBox + "/AlertInputBoxToBox/Tarjeta/Campo", privada,
                 kBox + "/AlertInputBoxToBox/Tarjeta/Verificar") +
        "wait 6.8\ntap #CajaPrivada\nwait 0.2\nvisible " + kBox +
        "/Detalle/Privado\nkey back\nwait 0.2\nkey back\nwait 0.5\nquit\n");
    ASSERT_EQ(privado.lines, std::vector<std::string>{"true"}) << privado.transcript();

    // The camera puzzle: under each filter and its special filter the player turns to every
    // screen and reads the digits in order; filter 1's four, then filter 2's, open the phone.
    std::string telefono;
    opciones_ = "--simulate-gyro --camera " + TestClips::get().camera720p();
    const std::vector<Pantalla> pantallas = Pantallas();
    ASSERT_GE(pantallas.size(), 5u);
    for (int filtro : {1, 2}) {
        std::string script = std::string(kAbrir) +
                             "tap #IconoCamara\nwait 0.5\ntap #Acceder\nwait 0.5\ntap #CamFiltro" +
                             std::to_string(filtro) + "Btn\ntap #CamEspecial" +
                             std::to_string(filtro) + "Btn\n";
        for (const Pantalla& p : pantallas)
            script +=
                "look " + std::to_string(p.yaw) + " " + std::to_string(p.pitch) + "\ndump #Vista\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        std::map<std::string, std::string> porOrden;
        size_t desde = 0;
        for (size_t n = 0; n < pantallas.size(); ++n) {
            size_t hasta = desde + 1;
            while (hasta < run.lines.size() && run.lines[hasta].rfind("<object name=\"Vista\"", 0))
                ++hasta;
            const std::vector<std::string> trozo(run.lines.begin() + desde,
                                                 run.lines.begin() + hasta);
            desde = hasta;
            const auto cifras = Textos(trozo, "Cifra");
            const auto orden = Textos(trozo, "Orden");
            if (!orden.empty() && cifras.size() == 1) porOrden[orden[0]] = cifras[0];
        }
        ASSERT_EQ(porOrden.size(), 4u) << "four digits under filter " << filtro << "\n"
                                       << run.transcript();
        for (const auto& [orden, cifra] : porOrden)
            telefono += cifra;
    }
    opciones_.clear();

    // The phone opens with the camera's code; the maps' clue gives their password.
    const std::string kTelefono = "Movil/Apps/AppTelefono";
    const std::string kMapas = "Movil/Apps/AppMapas";
    GameRun telefonoRun = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoTelefono\nwait 0.5\n" +
        Escribir(kTelefono + "/Bloqueo/Campo", telefono, kTelefono + "/Bloqueo/Verificar") +
        "wait 0.5\nvisible " + kTelefono + "/Bloqueo\nkey back\nwait 0.5\n" +
        Pista("#IconoMapas", kMapas) + "quit\n");
    ASSERT_EQ(telefonoRun.lines.size(), 2u) << telefonoRun.transcript();
    EXPECT_EQ(telefonoRun.lines[0], "false") << "the phone opens with " << telefono;
    const std::string mapas = Minusculas(Respuesta(telefonoRun.lines[1]));

    // The maps open; the low battery notice sends the player to the settings, whose clue gives
    // the brightness.
    GameRun mapasRun = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoMapas\nwait 0.5\n" +
        Escribir(kMapas + "/Bloqueo/Campo", mapas, kMapas + "/Bloqueo/Verificar") + "visible " +
        kMapas + "/Bloqueo\nwait 7.5\ntext Movil/Alertas/AlertView/Titulo\n" + aceptar +
        "key back\nwait 0.5\ntap #IconoAjustes\nwait 0.5\ntap #AjustesClue\nwait 0.3\n" +
        "tap #PistaSolucion\n" + kMensaje + aceptar + "tap #CerrarPistas\nquit\n");
    ASSERT_EQ(mapasRun.lines.size(), 3u) << mapasRun.transcript();
    EXPECT_EQ(mapasRun.lines[0], "false") << "the maps open";
    const std::string brillo = Digitos(Respuesta(mapasRun.lines[2]));
    ASSERT_EQ(brillo.size(), 4u) << mapasRun.transcript();

    // The brightness set wheel by wheel, the data switch, the final notice; the player reads
    // every chat's last messages to find who is in danger.
    std::string ruedas = "tap #IconoAjustes\nwait 0.5\n";
    for (size_t w = 0; w < brillo.size(); ++w)
        for (int i = 0; i < brillo[w] - '0'; ++i)
            ruedas += "tap #Wheel" + std::to_string(w + 1) + "\n";
    GameRun datos = JugarSinFallos(std::string(kAbrir) + ruedas +
                                   "wait 1\ntap #DataSwitch\nwait 6\ntap #AjustesBack\nwait 0.5\n"
                                   "tap #IconoWitzapp\nwait 0.5\ntext #AlertView\n" +
                                   aceptar + "dump #Rows\nquit\n");
    ASSERT_GE(datos.lines.size(), 2u) << datos.transcript();
    const std::vector<std::string> chats = OrdenLista(datos, 1);
    ASSERT_FALSE(chats.empty()) << datos.transcript();
    std::string leerChats;
    for (size_t n = 0; n < chats.size(); ++n)
        // The first rows with the list swiped to its top, the others swiped to its end.
        leerChats += std::string("drag #ListScroll 0 ") + (n < 6 ? "-1500" : "1500") +
                     "\nwait 1\ntap #Chat" + chats[n] +
                     "\nwait 1\ndump #Column\ntap #WitzappBack\nwait 0.5\n";
    GameRun lectura = JugarSinFallos(std::string(kAbrir) + "tap #IconoWitzapp\nwait 0.5\n" +
                                     leerChats + "quit\n");
    std::string victima;
    for (size_t n = 0; n < chats.size(); ++n) {
        for (const std::string& burbuja : Burbujas(lectura, Volcado(lectura, static_cast<int>(n))))
            if (burbuja.find(idioma.secreto) != std::string::npos) victima = chats[n];
    }
    ASSERT_FALSE(victima.empty()) << lectura.transcript();
    const std::string equivocada = chats[0] == victima ? chats[1] : chats[0];

    // A wrong person warned: the bad ending; "try again"; the right person: the good ending.
    GameRun fin = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoWitzapp\nwait 0.5\ntap #Chat" + equivocada +
        "\nwait 0.5\n" + Contestar(3) +
        "tap #AnswerButton\nwait 6.5\nvisible #PanelFinalMalo\ntap #TryAgain\nwait 0.5\n" +
        aceptar + "tap #WitzappBack\nwait 0.5\ntap #Chat" + victima + "\nwait 0.5\n" +
        Contestar(3) + "tap #AnswerButton\nwait 6.5\nvisible #PanelFinalBueno\nquit\n");
    EXPECT_EQ(fin.lines, (std::vector<std::string>{"true", "true"})) << fin.transcript();

    // A relaunch shows the same ending; what the game keeps then is the golden record.
    GameRun otra = JugarSinFallos("waitscene 1\nwait 7\nvisible #PanelFinalBueno\nprefs\nquit\n");
    ASSERT_FALSE(otra.lines.empty()) << otra.transcript();
    EXPECT_EQ(otra.lines[0], "true") << otra.transcript();
    otra.lines.erase(otra.lines.begin());
    CompararConDorado(Estado(otra));

    // "Play again": the closing notice ends the game; the next launch is a first start again,
    // in the language kept.
    GameRun nueva = Jugar("waitscene 1\nwait 7\ntap #NewGameGood\nwait 0.5\n" + aceptar +
                          "wait 1.5\n" + aceptar + "wait 1\n");
    EXPECT_EQ(nueva.errors(), std::vector<std::string>{}) << nueva.transcript();
    GameRun otraVez =
        JugarSinFallos("frames 1\nvisible #PanelIdioma\nwaitscene 1\nvisible #Entradilla\nquit\n");
    EXPECT_EQ(otraVez.lines, (std::vector<std::string>{"false", "true"})) << otraVez.transcript();
}

INSTANTIATE_TEST_SUITE_P(Idiomas, FullPlaythroughTest, ::testing::ValuesIn(kIdiomas),
                         [](const auto& _info) { return std::string(_info.param.nombre); });

}  // namespace
}  // namespace zvtest
