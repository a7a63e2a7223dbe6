// The whole game from a fresh install to the end, in each language, over several launches of one
// phone and with nothing but a player's gestures: the language, the intro, the pads, the chats,
// every locked app in an order their gates allow, the camera puzzle, the brightness code, the data
// switch, a wrong person warned, "try again", the right one, the ending again on a relaunch and
// "play again". No lock's solution clue is read: every answer is worked out, as a player works
// it out, from what the screens showed just before (a chat bubble, a note, a reveal, a picture's
// alt text, the calculator's display), never taken from the answers file; each step says which
// screen gave which piece. The person warned is the one the evidence points at.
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
#include <sstream>
#include <string>
#include <vector>

#include "tests/game/LecturaPantalla.h"
#include "tests/game/Patron.h"
#include "tests/game/PhoneFixture.h"
#include "tests/media/TestClips.h"

namespace zvtest {
namespace {

struct Idioma {
    const char* nombre;
    const char* boton;  // the language of the first start
    const char* aceptar;
    const char* pedido;          // how the flatmate asks for the food
    const char* codigoCarpeta;   // how the illustrator gives the folder's code
    const char* ventanas;        // how the city picture of a chat gives its lit windows
    const char* letra;           // a gallery photo's letter
    const char* puntos;          // ... and the dots of its badge
    const char* minutos;         // the airport grids: a mark over the minutes of a time
    const char* horas;           // ... or over its hours
    const char* usuario;         // how the recipe site's reminder gives the user number
    const char* pasajero;        // the boarding pass's passenger line
    const char* mitad;           // what the music lock's riddle keeps of the dough
    const char* estrella;        // a song's star that is lit
    const char* casilla;         // a box of the whiteboard's brightness
    const char* contados[2][2];  // what the design drawings count: one, many
    const char* marcado;         // the receipt's marked lines
    const char* teclaEscribe;    // "key 0 types 9"
    const char* linea;           // a line of the private box's page, in its alt text
    const char* barca;           // how Hugo books the boat
};
const Idioma kIdiomas[] = {{.nombre = "es",
                            .boton = "#BotonEspanol",
                            .aceptar = "ACEPTAR",
                            .pedido = "me compras ",
                            .codigoCarpeta = "código de la carpeta es ",
                            .ventanas = "de izquierda a derecha: ",
                            .letra = "letra: ",
                            .puntos = "puntos: ",
                            .minutos = "minutos",
                            .horas = "horas",
                            .usuario = "número de usuario es ",
                            .pasajero = "pasajero: ",
                            .mitad = "mitad",
                            .estrella = "estrella llena",
                            .casilla = "casilla ",
                            .contados = {{"gato", "gatos"}, {"pez", "peces"}},
                            .marcado = "marcado en amarillo: ",
                            .teclaEscribe = " escribe ",
                            .linea = "línea ",
                            .barca = "barca para dos"},
                           {.nombre = "en",
                            .boton = "#BotonIngles",
                            .aceptar = "ACCEPT",
                            .pedido = "get me some ",
                            .codigoCarpeta = "folder code is ",
                            .ventanas = "left to right: ",
                            .letra = "letter: ",
                            .puntos = "dots: ",
                            .minutos = "minutes",
                            .horas = "hours",
                            .usuario = "user number is ",
                            .pasajero = "passenger: ",
                            .mitad = "half",
                            .estrella = "full star",
                            .casilla = "box ",
                            .contados = {{"cat", "cats"}, {"fish", "fish"}},
                            .marcado = "marked in yellow: ",
                            .teclaEscribe = " types ",
                            .linea = "line ",
                            .barca = "boat for two"}};

// Test names and failure messages name the language alone.
void PrintTo(const Idioma& _idioma, std::ostream* _os) {
    *_os << _idioma.nombre;
}

const std::string kDocs = "Movil/Apps/AppDocumentos";
const std::string kBox = "Movil/Apps/AppBoxToBox";
const std::string kMusica = "Movil/Apps/AppMusica";
const std::string kCorreo = "Movil/Apps/AppEmail";
const std::string kRecetas = "Movil/Apps/AppRecetas";
const std::string kTelefono = "Movil/Apps/AppTelefono";
const std::string kMapas = "Movil/Apps/AppMapas";

// The tickets code from the documents' "can have use" grids and the airport's two tables, all
// as alt lines: each yellow rectangle names the plane of its grid, a row and a column (and, in
// the time column, the side of the colon); the table under the same plane gives the cell.
std::string CodigoBilletes(const Idioma& _idioma, const std::vector<std::string>& _cuadros,
                           const std::vector<std::vector<std::string>>& _tablas) {
    std::string codigo;
    for (size_t i = 1; i < _cuadros.size(); ++i) {
        const std::vector<std::string> partes =
            Partir(_cuadros[i].substr(_cuadros[i].find(": ") + 2), ", ");
        if (partes.size() < 3) return "";
        const std::string fila = Digitos(partes[1]);
        const size_t columna = std::stoul("0" + Digitos(partes[2]));
        const std::vector<std::string>* tabla = nullptr;
        for (const auto& t : _tablas)
            for (const std::string& linea : t)
                if (linea.find(": ") != std::string::npos &&
                    linea.substr(linea.find(": ") + 2) == partes[0] && Digitos(linea).empty())
                    tabla = &t;
        if (!tabla || columna == 0) return "";
        std::string celda;
        for (const std::string& linea : *tabla)
            if (linea.rfind(fila + ": ", 0) == 0) {
                const std::vector<std::string> celdas = Partir(linea.substr(fila.size() + 2), ", ");
                if (columna <= celdas.size()) celda = celdas[columna - 1];
            }
        if (partes.size() > 3 && partes[3] == _idioma.minutos) celda = Tras(celda, ":");
        if (partes.size() > 3 && partes[3] == _idioma.horas)
            celda = celda.substr(0, celda.find(':'));
        if (celda.empty()) return "";
        codigo += celda;
    }
    return codigo;
}

// The music lock's number from its riddle and the recipe: the grams of the ingredient group the
// riddle names, and what it keeps of them. The recipe's names and amounts are two columns of
// lines; a group starts at a name with no amount.
std::string NumeroMusica(const Idioma& _idioma, const std::string& _acertijo,
                         const std::vector<std::string>& _nombres,
                         const std::vector<std::string>& _cantidades) {
    const std::string acertijo = Minusculas(_acertijo);
    int gramos = 0;
    bool dentro = false;
    for (size_t i = 0; i < _nombres.size() && i < _cantidades.size(); ++i) {
        if (_nombres[i].empty()) continue;
        if (_cantidades[i].empty()) {
            dentro = acertijo.find(Minusculas(_nombres[i])) != std::string::npos;
            continue;
        }
        if (dentro && _cantidades[i].ends_with(" g")) gramos += std::stoi(_cantidades[i]);
    }
    if (gramos == 0 || acertijo.find(_idioma.mitad) == std::string::npos) return "";
    return std::to_string(gramos / 2);
}

// The brightness from the gallery's whiteboard and the design box's drawings: each box of the
// whiteboard is a number, or things of the drawings counted and taken from each other.
std::string Brillo(const Idioma& _idioma, const std::vector<std::string>& _pizarra,
                   const std::vector<std::string>& _dibujos) {
    std::map<std::string, int> cuantos;
    for (const auto& [uno, varios] : _idioma.contados)
        for (const std::string& linea : _dibujos)
            if (const std::string n = Tras(linea, std::string(varios) + ": "); !n.empty())
                cuantos[uno] = std::stoi(n);
    std::string brillo;
    for (const std::string& linea : _pizarra) {
        if (linea.rfind(_idioma.casilla, 0) != 0) continue;
        const std::string casilla = linea.substr(linea.find(": ") + 2);
        if (!casilla.empty() && Digitos(casilla) == casilla) {
            brillo += casilla;
            continue;
        }
        int valor = 0;
        const std::vector<std::string> terminos = Partir(casilla, "\u2212");
        for (size_t t = 0; t < terminos.size(); ++t) {
            int n = -1;
            for (const auto& [cosa, cuenta] : cuantos)
                for (const std::string& palabra : Partir(terminos[t], " "))
                    if (palabra == cosa) n = cuenta;
            if (n < 0) return "";
            valor += t == 0 ? n : -n;
        }
        if (valor < 0 || valor > 9) return "";
        brillo += std::to_string(valor);
    }
    return brillo;
}

// The maps password from the phone's contacts and the private box's page: the contact whose
// picture is the ghost the maps' riddle names gives two line numbers, and those lines of the
// page their red letters.
std::string ClaveMapas(const Idioma& _idioma, const std::string& _acertijo,
                       const std::vector<std::string>& _contactos,
                       const std::vector<std::string>& _pagina) {
    std::string fantasma, nombre;
    const Patron reNombre("name=\"Nombre\"[^>]* text=\"([^\"]*)\"");
    for (const std::string& linea : _contactos) {
        if (const auto m = reNombre.Buscar(linea)) nombre = (*m)[1];
        if (linea.find("name=\"Foto\"") == std::string::npos) continue;
        for (const std::string& alt : LineasAlt(linea))
            if (!alt.empty() && Minusculas(_acertijo).find(Minusculas(alt)) != std::string::npos)
                fantasma = nombre;
    }
    std::map<std::string, std::string> rojas;  // line number -> its red letters
    for (const std::string& linea : _pagina)
        if (const std::string resto = Tras(linea, _idioma.linea); !resto.empty())
            rojas[resto.substr(0, resto.find(','))] = resto.substr(resto.rfind(": ") + 2);
    std::string clave;
    const Patron numero("\\d+");
    for (const Patron::Grupos& n : numero.BuscarTodas(fantasma))
        clave += rojas[n[0]];
    std::transform(clave.begin(), clave.end(), clave.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return clave;
}

class FullPlaythroughTest : public PhoneFixture, public ::testing::WithParamInterface<Idioma> {
  protected:
    std::string Aceptar() const { return std::string("tap =") + GetParam().aceptar + "\n"; }
    static std::string EnChat(const GameRun& _run, size_t _desde, const std::string& _marca) {
        return EnBurbujas(Burbujas(_run, _desde), _marca);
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
    // the weather clip's symbols and their numbers, two chats (the flatmate asks for food, the
    // illustrator gives the design folder's code and shows a city at night) and the note of
    // every workout of the running app.
    std::string entrenos = "tap #IconoRunner\nwait 0.5\n";
    for (int n = 1; n <= 8; ++n)
        entrenos += "tap #Entreno" + std::to_string(n) +
                    "\nwait 0.3\ndump Movil/Apps/AppRunner/Detalle/Tarjeta\ntap #RunnerCerrar\n"
                    "wait 0.3\n";
    GameRun lee = JugarSinFallos(
        std::string("wait 0.5\ntap ") + idioma.boton + "\nwaitscene 1\nwait 40\n" +
        "text #AlertView\n" + aceptar + "wait 0.5\n" + kAbrir +
        // The weather clip, which plays while there is no mobile data, to its end.
        "tap #IconoTiempo\nwait 2\ndump #TiempoRaw\nwait 8\n" + aceptar + "wait 0.5\n" +
        "tap #IconoWitzapp\nwait 0.5\ntap #ChatDaniel\nwait 1\ndump #Column\n"
        "tap #WitzappBack\nwait 0.5\ndrag #ChatJulia 0 900\nwait 0.5\ntap #ChatLaura\nwait 1\n"
        "dump #Column\ntap #WitzappBack\nwait 0.5\nkey back\nwait 0.5\n" +
        entrenos + "quit\n");
    ASSERT_GE(lee.lines.size(), 4u) << lee.transcript();
    // Notes: "F → 5" on workout 1, "A → 2" on workout 5 ... "S ✓": the letters, from workout 1
    // following the numbers to the tick, spell the password.
    std::map<int, std::string> nota;
    int entreno = 0;
    for (const std::string& linea : lee.lines) {
        if (linea.rfind("<object name=\"Tarjeta\"", 0) == 0) ++entreno;
        if (const auto texto = Textos({linea}, "NotaTexto"); entreno > 0 && !texto.empty())
            nota[entreno] = texto[0];
    }
    std::string notas;
    for (int n = 1; nota.count(n) && notas.size() <= nota.size();) {
        notas += Minusculas(nota[n].substr(0, nota[n].find(' ')));
        const std::string siguiente = Digitos(nota[n]);
        if (siguiente.empty()) break;
        n = std::stoi(siguiente);
    }
    // "weather clip: sun 2, clouds 7, …": the numbers in the order the symbols appear.
    const std::vector<std::string> tiempo = LineasAlt(lee.lines[1]);
    const std::string internet = tiempo.empty() ? "" : Digitos(tiempo[0]);
    std::string comida = EnChat(lee, Volcado(lee, 0), idioma.pedido);
    comida = comida.substr(0, comida.find_first_of("?. "));
    const std::string carpeta = EnChat(lee, Volcado(lee, 1), idioma.codigoCarpeta);
    // The illustrator's city at night: its lit windows, tower by tower, as its alt text says.
    std::string ventanas;
    for (size_t i = Volcado(lee, 1); i < lee.lines.size() && ventanas.empty(); ++i)
        for (const std::string& linea : LineasAlt(lee.lines[i]))
            if (!Tras(linea, idioma.ventanas).empty())
                ventanas = Digitos(Tras(linea, idioma.ventanas));
    ASSERT_FALSE(notas.empty() || internet.empty() || comida.empty() || carpeta.empty() ||
                 ventanas.empty())
        << lee.transcript();

    // The browser opens with its code and shows the airport's two flight tables; the notes
    // open; the missing food shows the gallery's password; the task list shows the order a tap
    // steps its signs through, and the tasks' captions.
    GameRun abre = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoInternet\nwait 0.5\n" +
        Escribir("Movil/Apps/AppInternet/Bloqueo/Campo", internet,
                 "Movil/Apps/AppInternet/Bloqueo/Entrar") +
        "wait 0.5\nvisible Movil/Apps/AppInternet/Bloqueo\ntap #SitioAeropuerto\nwait 0.3\n" +
        aceptar + "dump #TablaSalidas\ndump #TablaLlegadas\nkey back\nwait 0.3\nkey back\n" +
        "wait 0.5\n" + PasoNotas(notas, comida) + "quit\n");
    ASSERT_EQ(abre.lines.size(), 17u) << abre.transcript();
    EXPECT_EQ(abre.lines[0], "false") << "the browser opens";
    const std::vector<std::vector<std::string>> tablas = {LineasAlt(abre.lines[1]),
                                                          LineasAlt(abre.lines[2])};
    const std::string galeria = abre.lines[3];
    const std::vector<std::string> ciclo(abre.lines.begin() + 4, abre.lines.begin() + 8);
    const std::vector<std::string> tareas(abre.lines.begin() + 8, abre.lines.begin() + 17);

    // The gallery opens with the notes' first reveal and shows its photos.
    GameRun galeriaRun =
        JugarSinFallos(std::string(kAbrir) + "tap #IconoGaleria\nwait 0.5\n" +
                       Escribir("Movil/Apps/AppGaleria/Bloqueo/Campo", galeria,
                                "Movil/Apps/AppGaleria/Bloqueo/Verificar") +
                       "visible Movil/Apps/AppGaleria/Bloqueo\ndump #Cuadricula\nquit\n");
    ASSERT_GE(galeriaRun.lines.size(), 2u) << galeriaRun.transcript();
    EXPECT_EQ(galeriaRun.lines[0], "false") << "the gallery opens";
    // Documents: each city photo's letter ("letter: M", "dots: 1"), in the order of its dots.
    // The whiteboard is the photo whose alt text reads in boxes.
    std::map<int, std::string> letras;
    std::vector<std::string> pizarra;
    for (size_t i = 1; i < galeriaRun.lines.size(); ++i) {
        const std::vector<std::string> alt = LineasAlt(galeriaRun.lines[i]);
        std::string letra, puntos;
        for (const std::string& linea : alt) {
            if (linea.rfind(idioma.letra, 0) == 0) letra = Tras(linea, idioma.letra);
            if (linea.rfind(idioma.puntos, 0) == 0) puntos = Digitos(linea);
            if (linea.rfind(idioma.casilla, 0) == 0) pizarra = alt;
        }
        if (!letra.empty() && !puntos.empty()) letras[std::stoi(puntos)] = letra;
    }
    std::string documentos;
    for (const auto& [puntos, letra] : letras)
        documentos += Minusculas(letra);
    ASSERT_FALSE(documentos.empty() || pizarra.empty()) << galeriaRun.transcript();

    // The documents open, and their pictures tell the tasks' colours, the calculator's keys and
    // which cells of the flight tables make the tickets' code.
    GameRun docs = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoDocumentos\nwait 0.5\n" +
        Escribir(kDocs + "/Bloqueo/Campo", documentos, kDocs + "/Bloqueo/Verificar") +
        "tap #DocCosas\nwait 0.2\ndump " + kDocs + "/Detalle/VistaCosas/Hoja\nkey back\n" +
        "wait 0.2\ntap #DocCalculadora\nwait 0.2\ndump " + kDocs +
        "/Detalle/VistaCalculadora/Hoja\nkey back\nwait 0.2\ntap #DocCuadros\nwait 0.2\ndump " +
        kDocs + "/Detalle/VistaCuadros/Hoja\nkey back\nwait 0.2\nquit\n");
    ASSERT_EQ(docs.lines.size(), 3u) << "the documents open with " << documentos << "\n"
                                     << docs.transcript();
    const std::vector<std::string> cosas = LineasAlt(docs.lines[0]);
    const std::vector<std::string> teclas = LineasAlt(docs.lines[1]);
    // Tickets: "yellow rectangle: take-off, row 4, column 1, minutes" on the grids, and row 4
    // of the table under the take-off plane, "4: 21:35, ROME, FR 4417, 5", give 35; the city
    // and the landing table's gate follow.
    const std::string billetes = CodigoBilletes(idioma, LineasAlt(docs.lines[2]), tablas);
    ASSERT_FALSE(billetes.empty()) << abre.transcript() << docs.transcript();

    // The tasks to their colours; the tickets open with their code and name their passenger.
    const std::vector<int> pasos = ToquesTareas(ciclo, tareas, cosas);
    for (size_t t = 0; t < pasos.size(); ++t)
        ASSERT_GE(pasos[t], 0) << tareas[t];
    GameRun tareasRun =
        JugarSinFallos(std::string(kAbrir) + PasoTareas(pasos) + PasoBilletes(billetes) + "quit\n");
    ASSERT_EQ(tareasRun.lines.size(), 2u) << tareasRun.transcript();
    const std::string correo = tareasRun.lines[0];
    EXPECT_FALSE(correo.empty());
    const std::vector<std::string> billete = LineasAlt(tareasRun.lines[1]);
    EXPECT_FALSE(billete.empty()) << "the tickets open";

    // The mail takes the task list's reveal, now that the browser is open; the player reads
    // every message.
    std::string mensajes;
    for (int n = 1; n <= 5; ++n)
        mensajes += "tap #FilaCorreo" + std::to_string(n) + "\nwait 0.3\ntext " + kCorreo +
                    "/Detalle/Scroll/Mensaje/Cuerpo\ntap " + kCorreo + "/Bar/Atras\nwait 0.3\n";
    GameRun correoRun =
        JugarSinFallos(std::string(kAbrir) + "tap #IconoEmail\nwait 0.5\n" +
                       Escribir(kCorreo + "/Bloqueo/Campo", correo, kCorreo + "/Bloqueo/Entrar") +
                       "wait 0.5\nvisible " + kCorreo + "/Bloqueo\n" + mensajes + "quit\n");
    ASSERT_EQ(correoRun.lines.size(), 6u) << correoRun.transcript();
    EXPECT_EQ(correoRun.lines[0], "false") << "the mail opens";
    // Recipes: the recipe site's reminder gives the user number and the password's hint, "my
    // first name and first surname, all together, as on my tickets"; the boarding pass reads
    // "passenger: HUGO SORIANO".
    std::string usuario;
    for (size_t i = 1; i < correoRun.lines.size() && usuario.empty(); ++i) {
        const std::string resto = Tras(correoRun.lines[i], idioma.usuario);
        usuario = Digitos(resto.substr(0, resto.find_first_not_of("0123456789")));
    }
    std::string contrasena;
    for (const std::string& linea : billete)
        if (const std::string nombre = Tras(linea, idioma.pasajero); !nombre.empty()) {
            const std::vector<std::string> palabras = Partir(nombre, " ");
            contrasena = palabras[0] + (palabras.size() > 1 ? palabras[1] : "");
        }
    ASSERT_FALSE(usuario.empty() || contrasena.empty()) << correoRun.transcript();

    // The recipe site opens; the player reads the recipe and the music lock's riddle.
    GameRun recetasRun = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoRecetas\nwait 0.5\ntap " + kRecetas +
        "/Bloqueo/Usuario\ntype " + usuario + "\n" +
        Escribir(kRecetas + "/Bloqueo/Campo", contrasena, kRecetas + "/Bloqueo/Entrar") +
        "wait 0.5\nvisible " + kRecetas + "/Bloqueo\ntap #EntradaReceta\nwait 0.5\n" +
        "text #Nombres\ntext #Cantidades\nkey back\nwait 0.3\nkey back\nwait 0.5\n" +
        "tap #IconoMusica\nwait 0.5\ntext " + kMusica + "/Bloqueo/Acertijo\nquit\n");
    ASSERT_EQ(recetasRun.lines.size(), 4u) << recetasRun.transcript();
    EXPECT_EQ(recetasRun.lines[0], "false") << "the recipe site opens";
    // Music: "for a fluffy dough, keep half": the dough's 500 + 300 + 30 + 10 + 10 grams, halved.
    const std::string musica =
        NumeroMusica(idioma, recetasRun.lines[3], Renglones(recetasRun.lines[1]),
                     Renglones(recetasRun.lines[2]));
    ASSERT_FALSE(musica.empty()) << recetasRun.transcript();
    std::string patron;
    for (size_t c = 0; c < ventanas.size(); ++c)
        // A column starts lit to 1 and each tap adds one, from 6 back to 0.
        for (int i = 0; i < (ventanas[c] - '0' + 6) % 7; ++i)
            patron += "tap " + kMusica + "/Detalle/Ecualizador/Columna" + std::to_string(c) + "\n";

    // The music opens; the pattern shows the songs' titles and stars, and the player opens
    // every song; BoxToBox's scan fails and its security question shows.
    std::string canciones;
    for (int n = 1; n <= 6; ++n)
        canciones += "tap " + kMusica + "/Principal/Cancion" + std::to_string(n) +
                     "\nwait 0.3\ntext #CancionAlbum\ntext #CancionTitulo\ndump #Estrellas\n"
                     "key back\nwait 0.3\n";
    GameRun musicaRun = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoMusica\nwait 0.5\n" +
        Escribir(kMusica + "/Bloqueo/Campo", musica, kMusica + "/Bloqueo/Verificar") +
        "wait 0.5\nvisible " + kMusica + "/Bloqueo\ntap " + kMusica +
        "/Principal/Cancion5\nwait 0.3\n" + patron + "tap " + kMusica +
        "/Detalle/Verificar\nwait 1\nvisible " + kMusica +
        "/Detalle/Verificar\nkey back\nwait 0.3\n" + canciones +
        "key back\nwait 0.5\ntap #IconoBoxToBox\nwait 0.5\ndown 0 #Huella\nwait 2.1\n" + "up 0\n" +
        aceptar + "text " + kBox + "/Bloqueo/Pregunta/Acertijo\nquit\n");
    ASSERT_GE(musicaRun.lines.size(), 3u) << musicaRun.transcript();
    EXPECT_EQ(musicaRun.lines[0], "false") << "the music opens with " << musica;
    EXPECT_EQ(musicaRun.lines[1], "false") << "the equalizer is solved";
    // BoxToBox: "your favourite song on “Two flies in the desert”": the song of that album
    // with the most stars lit.
    const std::string pregunta = musicaRun.lines.back();
    std::string cancion;
    int mejor = -1;
    for (size_t i = 2; i + 2 < musicaRun.lines.size();) {
        const std::string album = musicaRun.lines[i], titulo = musicaRun.lines[i + 1];
        int llenas = 0;
        for (i += 3; i < musicaRun.lines.size() && musicaRun.lines[i].rfind("</object>", 0); ++i)
            for (const std::string& alt : LineasAlt(musicaRun.lines[i]))
                if (alt == idioma.estrella) ++llenas;
        ++i;
        if (pregunta.find(album) != std::string::npos && llenas > mejor) {
            mejor = llenas;
            cancion = Minusculas(titulo);
        }
    }
    ASSERT_GT(mejor, 0) << musicaRun.transcript();

    // BoxToBox opens with the song; the design box takes the illustrator's code and shows its
    // drawings; the receipt shows the marked amounts.
    GameRun box =
        JugarSinFallos(std::string(kAbrir) + PasoBoxToBox(aceptar, cancion, carpeta) + "quit\n");
    ASSERT_GE(box.lines.size(), 2u) << "BoxToBox opens with " << cancion << "\n"
                                    << box.transcript();
    std::vector<std::string> dibujos;
    for (size_t i = 0; i + 1 < box.lines.size(); ++i)
        for (const std::string& linea : LineasAlt(box.lines[i]))
            dibujos.push_back(linea);
    ASSERT_FALSE(dibujos.empty()) << "the design box opens\n" << box.transcript();
    const std::string expresion = SumaMarcada(LineasAlt(box.lines.back()), idioma.marcado);
    // Settings: the whiteboard's "0 | a cat face | a fish | fish − cat − cat" with the drawings'
    // "cats: 3" and "fish: 8" give 0, 3, 8 and 8 − 3 − 3.
    const std::string brillo = Brillo(idioma, pizarra, dibujos);
    ASSERT_EQ(brillo.size(), 4u) << box.transcript();

    // The calculator: each character of the amounts joined with "+" typed on the key the
    // instructions say types it; the display blinks and then keeps the private box's password.
    const std::string pulsar = Teclear(expresion, TeclasDe(teclas, idioma.teclaEscribe));
    ASSERT_FALSE(pulsar.empty()) << "no key types a character of " << expresion;
    GameRun calc = JugarSinFallos(std::string(kAbrir) + PasoCalculadora(pulsar) + "quit\n");
    ASSERT_EQ(calc.lines.size(), 2u) << calc.transcript();
    EXPECT_EQ(calc.lines[0], expresion);
    const std::string privada = calc.lines[1];

    // The private box takes the calculator's password and shows Hugo's page; the camera opens.
    GameRun privado = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoBoxToBox\nwait 0.5\ntap #CajaPrivada\nwait 0.2\n" +
        Escribir(kBox + "/AlertInputBoxToBox/Tarjeta/Campo", privada,
                 kBox + "/AlertInputBoxToBox/Tarjeta/Verificar") +
        "wait 6.8\ntap #CajaPrivada\nwait 0.2\ndump " + kBox +
        "/Detalle/Privado/Pagina\nkey back\nwait 0.2\nkey back\nwait 0.5\nquit\n");
    ASSERT_EQ(privado.lines.size(), 1u) << privado.transcript();
    const std::vector<std::string> pagina = LineasAlt(privado.lines[0]);

    // The camera puzzle: under each filter and its special filter the player turns to every
    // screen and reads the digits in order; filter 1's four, then filter 2's, open the phone.
    std::string telefono;
    opciones_ = "--simulate-gyro --camera " + TestClips::get().camera720p();
    const std::vector<PantallaVirtual> pantallas = PantallasCamara();
    ASSERT_GE(pantallas.size(), 5u);
    for (int filtro : {1, 2}) {
        std::string script = std::string(kAbrir) +
                             "tap #IconoCamara\nwait 0.5\ntap #Acceder\nwait 0.5\ntap #CamFiltro" +
                             std::to_string(filtro) + "Btn\ntap #CamEspecial" +
                             std::to_string(filtro) + "Btn\n";
        for (const PantallaVirtual& p : pantallas)
            script +=
                "look " + std::to_string(p.yaw) + " " + std::to_string(p.pitch) + "\ndump #Vista\n";
        GameRun run = JugarSinFallos(script + "quit\n");
        std::map<std::string, std::string> porOrden;
        for (const VistaPantalla& v : VistasCamara(run.lines, pantallas.size()))
            if (!v.orden.empty() && v.cifras.size() == 1) porOrden[v.orden[0]] = v.cifras[0];
        ASSERT_EQ(porOrden.size(), 4u) << "four digits under filter " << filtro << "\n"
                                       << run.transcript();
        for (const auto& [orden, cifra] : porOrden)
            telefono += cifra;
    }
    opciones_.clear();

    // The phone opens with the camera's code and lists its contacts; the maps' lock shows its
    // riddle.
    GameRun telefonoRun = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoTelefono\nwait 0.5\n" +
        Escribir(kTelefono + "/Bloqueo/Campo", telefono, kTelefono + "/Bloqueo/Verificar") +
        "wait 0.5\nvisible " + kTelefono +
        "/Bloqueo\ntap #TabContactos\nwait 0.3\ndump #ListaContactos\n" +
        "key back\nwait 0.5\ntap #IconoMapas\nwait 0.5\ntext " + kMapas +
        "/Bloqueo/Acertijo\nquit\n");
    ASSERT_GE(telefonoRun.lines.size(), 3u) << telefonoRun.transcript();
    EXPECT_EQ(telefonoRun.lines[0], "false") << "the phone opens with " << telefono;
    // Maps: "go to: ghost contact street"; the contact with the ghost's picture is "21 · 31",
    // and the red letters of lines 21 and 31 of the private box's page spell the password.
    const std::string mapas = ClaveMapas(
        idioma, telefonoRun.lines.back(),
        std::vector<std::string>(telefonoRun.lines.begin() + 1, telefonoRun.lines.end() - 1),
        pagina);
    ASSERT_FALSE(mapas.empty()) << telefonoRun.transcript() << privado.transcript();

    // The maps open on their last search; the low battery notice sends the player to the
    // settings, where the brightness is set wheel by wheel; the data switch; the final notice;
    // the chat list.
    std::string ruedas = "tap #IconoAjustes\nwait 0.5\n";
    for (size_t w = 0; w < brillo.size(); ++w)
        for (int i = 0; i < brillo[w] - '0'; ++i)
            ruedas += "tap #Wheel" + std::to_string(w + 1) + "\n";
    GameRun datos = JugarSinFallos(
        std::string(kAbrir) + "tap #IconoMapas\nwait 0.5\n" +
        Escribir(kMapas + "/Bloqueo/Campo", mapas, kMapas + "/Bloqueo/Verificar") + "visible " +
        kMapas +
        "/Bloqueo\ntext #DireccionUltima\nwait 7.5\ntext Movil/Alertas/AlertView/Titulo\n" +
        aceptar + "key back\nwait 0.5\n" + ruedas +
        "wait 1\ntap #DataSwitch\nwait 6\ntap #AjustesBack\nwait 0.5\n"
        "tap #IconoWitzapp\nwait 0.5\ntext #AlertView\n" +
        aceptar + "dump #Rows\nquit\n");
    ASSERT_GE(datos.lines.size(), 5u) << datos.transcript();
    EXPECT_EQ(datos.lines[0], "false") << "the maps open with " << mapas;
    const std::string busqueda = datos.lines[1];
    const std::vector<std::string> chats = OrdenLista(datos, 4);
    ASSERT_FALSE(chats.empty()) << datos.transcript();

    // The player reads every chat's last messages to find who is in danger.
    std::string leerChats;
    for (size_t n = 0; n < chats.size(); ++n)
        // The first rows with the list swiped to its top, the others swiped to its end.
        leerChats += std::string("drag #ListScroll 0 ") + (n < 6 ? "-1500" : "1500") +
                     "\nwait 1\ntap #Chat" + chats[n] +
                     "\nwait 1\ndump #Column\ntap #WitzappBack\nwait 0.5\n";
    GameRun lectura = JugarSinFallos(std::string(kAbrir) + "tap #IconoWitzapp\nwait 0.5\n" +
                                     leerChats + "quit\n");
    // Where and when: Hugo booked "a boat for two, Friday the 21st at 8 pm", and his maps' last
    // search is "El Palmar jetty, Albufera". The person in danger is the one who says she will
    // be there at that hour; the boat's owner only rents it.
    const std::string lugar = busqueda.substr(busqueda.rfind(", ") + 2);
    const Patron reHora(R"(\b\d{1,2}(:\d\d| ?[ap]m)\b)");
    std::vector<std::vector<std::string>> burbujas;
    std::string hora, reserva;
    for (size_t n = 0; n < chats.size(); ++n) {
        burbujas.push_back(BurbujasConLado(lectura, Volcado(lectura, static_cast<int>(n))));
        for (const std::string& b : burbujas.back()) {
            if (b.rfind(">", 0) != 0 || b.find(idioma.barca) == std::string::npos) continue;
            if (const auto m = reHora.Buscar(b)) {
                hora = (*m)[0];
                reserva = chats[n];
            }
        }
    }
    ASSERT_FALSE(hora.empty() || lugar.empty()) << lectura.transcript();
    std::vector<std::string> enPeligro;
    for (size_t n = 0; n < chats.size(); ++n) {
        if (chats[n] == reserva) continue;
        for (const std::string& b : burbujas[n])
            if (b.rfind("<", 0) == 0 && b.find(hora) != std::string::npos &&
                b.find(lugar) != std::string::npos) {
                enPeligro.push_back(chats[n]);
                break;
            }
    }
    ASSERT_EQ(enPeligro.size(), 1u) << "who will be at " << lugar << " at " << hora << "?\n"
                                    << lectura.transcript();
    const std::string victima = enPeligro[0];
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
