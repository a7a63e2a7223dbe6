/*
 * Turns the game's printed answers into the values a test needs next, and builds the driver
 * scripts that ask for them. The text helpers cut the answers apart and the later functions build
 * on them: the signs and captions LeerTareas prints become tap counts in ToquesTareas, and
 * TocarTareas makes a script of those; TeclasDe gives the map that Teclear types with. The Paso
 * functions join such pieces into whole visits to an app. Scripts are returned as text and run by
 * the caller, and no state is kept between calls.
 */
#include "tests/game/LecturaPantalla.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "tests/game/Patron.h"

namespace zvtest {

namespace {

std::vector<std::string> Palabras(const std::string& _texto) {
    std::vector<std::string> palabras;
    std::string palabra;
    // The space added at the end closes the last word, which would otherwise be lost. Runs of
    // spaces give no empty words.
    for (char c : _texto + " ") {
        if (c == ' ') {
            if (!palabra.empty()) palabras.push_back(palabra);
            palabra.clear();
        } else {
            palabra += static_cast<char>(::tolower(static_cast<unsigned char>(c)));
        }
    }
    return palabras;
}

}  // namespace

// Uses the first place the mark appears. A mark at the very end also gives "", so callers can't
// tell that from a missing mark.
std::string Tras(const std::string& _texto, const std::string& _marca) {
    const size_t at = _texto.find(_marca);
    return at == std::string::npos ? "" : _texto.substr(at + _marca.size());
}

// The alt text ends at the next quote, and its line breaks are written as "&#10;": alt="a&#10;b"
// gives a and b. Without an alt text the list is empty, and a break at the very end adds no empty
// line.
std::vector<std::string> LineasAlt(const std::string& _dump) {
    std::string alt = Tras(_dump, "alt=\"");
    alt = alt.substr(0, alt.find('"'));
    std::vector<std::string> lineas;
    const std::string salto = "&#10;";
    for (size_t desde = 0; desde < alt.size();) {
        size_t hasta = alt.find(salto, desde);
        if (hasta == std::string::npos) hasta = alt.size();
        lineas.push_back(alt.substr(desde, hasta - desde));
        desde = hasta + salto.size();
    }
    return lineas;
}

std::string Digitos(const std::string& _texto) {
    std::string d;
    for (char c : _texto)
        if (std::isdigit(static_cast<unsigned char>(c))) d += c;
    return d;
}

std::string Minusculas(std::string _texto) {
    std::transform(_texto.begin(), _texto.end(), _texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return _texto;
}

// Gives at least one piece, the whole text when the mark is absent, and keeps empty pieces: "a, "
// by ", " gives "a" and "". The mark must not be empty, or the search would not move forward.
std::vector<std::string> Partir(const std::string& _texto, const std::string& _separador) {
    std::vector<std::string> out;
    size_t desde = 0;
    for (size_t at; (at = _texto.find(_separador, desde)) != std::string::npos;
         desde = at + _separador.size())
        out.push_back(_texto.substr(desde, at - desde));
    out.push_back(_texto.substr(desde));
    return out;
}

std::vector<std::string> Renglones(const std::string& _texto) {
    // The mark is two characters, a backslash and an n, not a real line break.
    return Partir(_texto, "\\n");
}

std::string Escribir(const std::string& _campo, const std::string& _texto,
                     const std::string& _boton) {
    return "tap " + _campo + "\ntype " + _texto + "\ntap " + _boton + "\nwait 0.2\n";
}

std::vector<std::string> Textos(const std::vector<std::string>& _lineas,
                                const std::string& _nombre) {
    std::vector<std::string> out;
    // The name goes into the pattern as it is. Lines that don't match are skipped, so the result
    // can be shorter than the input and its positions don't follow the lines.
    const Patron re("name=\"" + _nombre + "\".* text=\"([^\"]*)\"");
    for (const auto& l : _lineas)
        if (const auto m = re.Buscar(l)) out.push_back((*m)[1]);
    return out;
}

std::string EnBurbujas(const std::vector<std::string>& _burbujas, const std::string& _marca) {
    for (const std::string& burbuja : _burbujas) {
        const std::string resto = Tras(burbuja, _marca);
        // A bubble that ends right at the mark counts as not having it, and the search goes on to
        // the next.
        if (!resto.empty()) return resto;
    }
    return "";
}

bool Parecidos(const std::string& _a, const std::string& _b) {
    std::vector<std::string> a = Palabras(_a), b = Palabras(_b);
    // Shorter means fewer words, not fewer letters. The swap lets the names come in either order.
    if (a.size() > b.size()) std::swap(a, b);
    for (const std::string& p : a)
        if (std::find(b.begin(), b.end(), p) == b.end()) return false;
    // Without this a name with no words would match everything, since the loop above would find
    // nothing missing.
    return !a.empty();
}

std::vector<int> Emparejar(const std::vector<std::string>& _tareas,
                           const std::vector<std::string>& _etiquetas) {
    std::vector<int> pareja(_tareas.size(), -1);
    std::vector<bool> usada(_etiquetas.size(), false);
    // Exact matches are all settled before any loose one, so a loose match can't take a label that
    // is another task's own. With labels "Billetes" and "Comprar billetes", the task "Comprar
    // billetes" would loosely fit the first, but the first pass gives it the second and leaves
    // "Billetes" to the task of that name.
    for (int pasada = 0; pasada < 2; ++pasada)
        for (size_t t = 0; t < _tareas.size(); ++t) {
            if (pareja[t] >= 0) continue;
            for (size_t e = 0; e < _etiquetas.size() && pareja[t] < 0; ++e) {
                const bool igual = Palabras(_etiquetas[e]) == Palabras(_tareas[t]);
                if (!usada[e] && (pasada == 0 ? igual : Parecidos(_etiquetas[e], _tareas[t]))) {
                    pareja[t] = static_cast<int>(e);
                    usada[e] = true;
                }
            }
        }
    return pareja;
}

std::vector<int> ToquesTareas(const std::vector<std::string>& _ciclo,
                              const std::vector<std::string>& _tareas,
                              const std::vector<std::string>& _cosas) {
    // "Comprar: rojo ▲": the task's label, then its colour and its sign.
    std::vector<std::string> etiquetas, signos;
    for (const std::string& linea : _cosas) {
        etiquetas.push_back(linea.substr(0, linea.find(": ")));
        signos.push_back(linea.substr(linea.rfind(' ') + 1));
    }
    std::vector<int> toques;
    // Emparejar keeps the order of the tasks, so the counts line up with them. A task without a
    // label is sent to the end of the cycle, the same result as a sign the cycle lacks, and both
    // become -1.
    for (const int e : Emparejar(_tareas, etiquetas)) {
        const auto paso =
            e < 0 ? _ciclo.end()
                  : std::find(_ciclo.begin(), _ciclo.end(), signos[static_cast<size_t>(e)]);
        // Each tap moves one sign on from the first, so the position is the number of taps: the
        // third sign of the cycle needs 2.
        toques.push_back(paso == _ciclo.end() ? -1 : static_cast<int>(paso - _ciclo.begin()));
    }
    return toques;
}

// The endings FilaTarea adds to make the rows' paths. LeerTareas prints captions in this order and
// TocarTareas reads its counts by it, so changing the order changes which row gets which count.
const std::vector<std::string> kFilasTareas = {
    "Comprar", "Leer", "Viajar", "Comida", "Apuntes", "Receta", "Tenis", "Billetes", "Programar"};

std::string FilaTarea(const std::string& _fila) {
    return "Movil/Apps/AppNotas/Detalle/Tareas/ListaTareas/Tarea" + _fila;
}

std::string LeerTareas() {
    std::string s;
    // The sign is read before each tap, so the first line is the sign the task had on opening.
    // With the nine captions after these four, the script prints 13 lines.
    for (int i = 0; i < 4; ++i)
        s += "text " + FilaTarea(kFilasTareas[0]) + "/Signo\ntap " + FilaTarea(kFilasTareas[0]) +
             "\n";
    for (const std::string& fila : kFilasTareas)
        s += "text " + FilaTarea(fila) + "/Texto\n";
    return s;
}

std::string TocarTareas(const std::vector<int>& _toques) {
    std::string s;
    // A count of 0 or -1 gives no taps, and counts beyond the known rows are ignored: {2, -1, 1}
    // taps Comprar twice, leaves Leer alone and taps Viajar once.
    for (size_t t = 0; t < _toques.size() && t < kFilasTareas.size(); ++t)
        for (int i = 0; i < _toques[t]; ++i)
            s += "tap " + FilaTarea(kFilasTareas[t]) + "\n";
    return s;
}

std::string SumaMarcada(const std::vector<std::string>& _recibo, const std::string& _marca) {
    std::string suma;
    for (const std::string& linea : _recibo) {
        const std::string marcado = Tras(linea, _marca);
        if (marcado.empty()) continue;
        // The amount is the last word after the mark. With the mark "* ", the lines "* pan 3",
        // "agua 2" and "* vino 5" give "3+5".
        suma += (suma.empty() ? "" : "+") + marcado.substr(marcado.rfind(' ') + 1);
    }
    return suma;
}

std::map<std::string, std::string> TeclasDe(const std::vector<std::string>& _instrucciones,
                                            const std::string& _verbo) {
    std::map<std::string, std::string> teclaDe;
    for (const std::string& linea : _instrucciones) {
        const size_t verbo = linea.find(_verbo);
        if (verbo == std::string::npos) continue;
        const std::string antes = linea.substr(0, verbo);
        // The map runs from what is typed to the key that types it: "la tecla 0 escribe 9" stores
        // "9" -> "0". If two lines type the same character, the later one stays.
        teclaDe[linea.substr(verbo + _verbo.size())] = antes.substr(antes.rfind(' ') + 1);
    }
    return teclaDe;
}

std::string Teclear(const std::string& _texto, const std::map<std::string, std::string>& _teclaDe) {
    std::string s;
    for (char c : _texto) {
        const auto tecla = _teclaDe.find(std::string(1, c));
        // One character without a key empties the whole script, so a partial answer is not typed.
        // An empty text gives "" as well.
        if (tecla == _teclaDe.end()) return "";
        s += "tap =" + tecla->second + "\n";
    }
    return s;
}

namespace {
const std::string kNotas = "Movil/Apps/AppNotas";
const std::string kDocs = "Movil/Apps/AppDocumentos";
const std::string kBox = "Movil/Apps/AppBoxToBox";
}  // namespace

// Prints 14 lines: the reveal, then the 13 of LeerTareas. The last two backs leave the task list
// and then the app.
std::string PasoNotas(const std::string& _clave, const std::string& _comida) {
    const std::string compra = kNotas + "/Detalle/Compra";
    return "tap #IconoNotas\nwait 0.5\n" +
           Escribir(kNotas + "/Bloqueo/Campo", _clave, kNotas + "/Bloqueo/Verificar") +
           "tap #NotaCompra\nwait 0.2\ntap " + compra + "/Anadir\ntype " + _comida +
           "\nframes 2\ntext " + compra + "/ClaveCompra/Clave\nkey back\nwait 0.2\n" +
           "tap #NotaTareas\nwait 0.2\n" + LeerTareas() +
           "key back\nwait 0.2\nkey back\nwait 0.5\n";
}

// Goes straight to the task list without filling in the lock, so the notes must have been opened
// earlier, as PasoNotas does.
std::string PasoTareas(const std::vector<int>& _toques) {
    return "tap #IconoNotas\nwait 0.5\ntap #NotaTareas\nwait 0.2\n" + TocarTareas(_toques) +
           "frames 2\ntext " + kNotas + "/Detalle/Tareas/ClaveTareas/Clave\nkey back\nwait 0.2\n" +
           "key back\nwait 0.5\n";
}

// The tickets are tapped twice: the first tap brings up the box that takes the code, the second
// opens them for the dump.
std::string PasoBilletes(const std::string& _codigo) {
    return "tap #IconoDocumentos\nwait 0.5\ntap #DocBilletes\nwait 0.2\n" +
           Escribir(kDocs + "/AlertInputDocumentos/Tarjeta/Campo", _codigo,
                    kDocs + "/AlertInputDocumentos/Tarjeta/Verificar") +
           "tap #DocBilletes\nwait 0.2\ndump " + kDocs + "/Detalle/VistaBilletes/Hoja\n" +
           "key back\nwait 0.2\nkey back\nwait 0.5\n";
}

std::string PasoBoxToBox(const std::string& _aceptar, const std::string& _cancion,
                         const std::string& _carpeta) {
    // The finger stays down on the print for 2.1 seconds before it lifts. _aceptar is pasted in as
    // whole script lines, so it must end with a line break.
    return "tap #IconoBoxToBox\nwait 0.5\ndown 0 #Huella\nwait 2.1\nup 0\n" + _aceptar +
           Escribir(kBox + "/Bloqueo/Pregunta/Campo", _cancion,
                    kBox + "/Bloqueo/Pregunta/Verificar") +
           "tap #CajaDiseno\nwait 0.2\n" +
           Escribir(kBox + "/AlertInputBoxToBox/Tarjeta/Campo", _carpeta,
                    kBox + "/AlertInputBoxToBox/Tarjeta/Verificar") +
           "tap #CajaDiseno\nwait 0.2\ndump " + kBox + "/Detalle/Diseno\nkey back\nwait 0.2\n" +
           "tap #CajaTicket\nwait 0.2\ndump " + kBox +
           "/Detalle/Ticket/Recibo\nkey back\nwait 0.2\nkey back\nwait 0.5\n";
}

std::string PasoCalculadora(const std::string& _pulsar) {
    return "tap #IconoCalculadora\nwait 0.5\n" + _pulsar +
           "text #Display\nwait 1.2\ntext #Display\nkey back\nwait 0.5\n";
}

std::vector<PantallaVirtual> PantallasCamara() {
    std::ifstream in(std::string(ZV_SOURCE_DIR) + "/content/data/camera/puzzle.xml");
    std::stringstream s;
    s << in.rdbuf();
    const std::string xml = s.str();
    std::vector<PantallaVirtual> out;
    // The attributes must come in this order, with id first after the tag's name; a screen written
    // otherwise is left out. Quotes and numbers are read straight from the text of the file.
    const Patron re("<screen id=\"([^\"]+)\" yaw=\"([-0-9.]+)\" pitch=\"([-0-9.]+)\"");
    for (const Patron::Grupos& g : re.BuscarTodas(xml))
        out.push_back({g[1], std::stof(g[2]), std::stof(g[3])});
    return out;
}

std::vector<VistaPantalla> VistasCamara(const std::vector<std::string>& _lineas,
                                        size_t _pantallas) {
    std::vector<VistaPantalla> vistas;
    size_t desde = 0;
    for (size_t n = 0; n < _pantallas; ++n) {
        size_t hasta = desde + 1;
        while (hasta < _lineas.size() && _lineas[hasta].rfind("<object name=\"Vista\"", 0))
            ++hasta;
        // Both ends are held to the size because a run with fewer dumps than screens pushes desde
        // past the end. Those screens get empty lists, and the result still has one entry per
        // screen.
        const std::vector<std::string> trozo(
            _lineas.begin() + static_cast<std::ptrdiff_t>(std::min(desde, _lineas.size())),
            _lineas.begin() + static_cast<std::ptrdiff_t>(std::min(hasta, _lineas.size())));
        desde = hasta;
        vistas.push_back(
            {Textos(trozo, "Cifra"), Textos(trozo, "Orden"), Textos(trozo, "Tachado")});
    }
    return vistas;
}

}  // namespace zvtest
