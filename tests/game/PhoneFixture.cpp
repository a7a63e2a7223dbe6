/*
 * Drives one phone per test: writes saved progress, plays scripts on it and reads the results.
 * Everything lasting sits in the folder named by datos_; Guardar writes there before a launch,
 * Jugar plays on it, and Consulta and Ejecutar open the chat database in it between launches. The
 * static readers work only on the printed lines of a run: Volcado finds where a dump starts, and
 * that index can go to Burbujas or BurbujasConLado as _desde.
 */
#include "tests/game/PhoneFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <cstring>

#include "engine/platform/Preferences.h"
#include "tests/game/Patron.h"

namespace zvtest {

const char* const PhoneFixture::kAbrir =
    "waitscene 1\n"
    "down 0 #HuellaIzquierda\n"
    "down 1 #HuellaDerecha\n"
    "wait 0.5\n"
    "up 0\n"
    "up 1\n"
    "wait 0.5\n";

// The taps on each wheel are the digits of 0382: none for the leading 0, three on Wheel2, eight on
// Wheel3, two on Wheel4. This counts on wheels that start at 0.
const char* const PhoneFixture::kDatosMoviles =
    "tap #IconoAjustes\n"
    "wait 0.5\n"
    "tap #Wheel2\ntap #Wheel2\ntap #Wheel2\n"
    "tap #Wheel3\ntap #Wheel3\ntap #Wheel3\ntap #Wheel3\n"
    "tap #Wheel3\ntap #Wheel3\ntap #Wheel3\ntap #Wheel3\n"
    "tap #Wheel4\ntap #Wheel4\n"
    "wait 1\n"
    "tap #DataSwitch\n"
    // The banner covers the app bar until it has slid away again.
    "wait 6\n"
    "tap #AjustesBack\n"
    "wait 0.5\n";

// Accepts the notice by its Spanish label, so the game has to be in Spanish.
std::string PhoneFixture::FaseFinal() {
    return std::string(kAbrir) + kDatosMoviles +
           "tap #IconoWitzapp\nwait 0.5\ntap =ACEPTAR\nwait 0.5\n";
}

void PhoneFixture::Guardar(const std::map<std::string, int>& _enteros,
                           const std::map<std::string, std::string>& _textos) {
    eng::Preferences prefs = eng::Preferences::open(datos_);
    for (const auto& [key, value] : _enteros)
        prefs.setInt(key, value);
    for (const auto& [key, value] : _textos)
        prefs.setString(key, value);
    // A failed save leaves only this function: the test goes on, already marked as failed.
    ASSERT_TRUE(prefs.save());
}

void PhoneFixture::YaPresentado(int _lang) {
    Guardar({{"IDIOMA_SELECCIONADO", _lang}, {"ZV2_INIT", 1}});
}

GameRun PhoneFixture::Jugar(const std::string& _script, const std::string& _lang) {
    return GameRun::play(datos_, _script, _lang, opciones_);
}

GameRun PhoneFixture::JugarSinFallos(const std::string& _script, const std::string& _lang) {
    GameRun run = Jugar(_script, _lang);
    // EXPECT and not ASSERT, which cannot leave a function that returns a value. The run comes
    // back even after a failure, so check its line count before indexing.
    EXPECT_EQ(run.errors(), std::vector<std::string>{}) << run.transcript();
    EXPECT_EQ(run.exitCode, 0) << run.transcript();
    return run;
}

int PhoneFixture::Consulta(const std::string& _sql) const {
    // Read-only opening throws when the database does not exist yet. A MAX over no rows is NULL
    // and reads as 0.
    SQLite::Database db(datos_ + "/zv2.db", SQLite::OPEN_READONLY);
    return db.execAndGet(_sql).getInt();
}

void PhoneFixture::Ejecutar(const std::string& _sql) const {
    SQLite::Database db(datos_ + "/zv2.db", SQLite::OPEN_READWRITE);
    db.exec(_sql);
}

std::vector<std::string> PhoneFixture::OrdenLista(const GameRun& _run, size_t _desde) {
    static const Patron fila(R"re(<object name="Chat([A-Z][a-z]+)")re");
    std::vector<std::string> orden;
    for (size_t i = _desde; i < _run.lines.size(); ++i) {
        if (const auto m = fila.Buscar(_run.lines[i])) orden.push_back((*m)[1]);
        if (orden.size() == 12) break;
    }
    return orden;
}

std::vector<std::string> PhoneFixture::Burbujas(const GameRun& _run, size_t _desde) {
    std::vector<std::string> textos = BurbujasConLado(_run, _desde);
    for (std::string& t : textos)
        t.erase(0, 1);
    return textos;
}

bool PhoneFixture::EtiquetaDe(const std::string& _etiqueta, const std::string& _burbuja) {
    // The list puts a space where the bubble breaks its line.
    std::string texto = _burbuja;
    for (size_t at; (at = texto.find("\\n")) != std::string::npos;)
        texto.replace(at, 2, " ");
    if (_etiqueta == texto) return true;
    const std::string corte = "...";
    // A bare "..." is refused, since its empty start would fit every bubble.
    if (_etiqueta.size() <= corte.size() || !_etiqueta.ends_with(corte)) return false;
    const std::string inicio = _etiqueta.substr(0, _etiqueta.size() - corte.size());
    return texto.rfind(inicio, 0) == 0;
}

size_t PhoneFixture::Volcado(const GameRun& _run, int _n) {
    // The short circuit lowers _n on Column lines only: with 1, the first match takes it to 0 and
    // the second returns. With too few dumps the result is the line count, from which the readers
    // give an empty list.
    for (size_t i = 0; i < _run.lines.size(); ++i)
        if (_run.lines[i].find("<object name=\"Column\"") != std::string::npos && _n-- == 0)
            return i;
    return _run.lines.size();
}

std::vector<std::string> PhoneFixture::BurbujasConLado(const GameRun& _run, size_t _desde) {
    // The bubbles' own text objects, by their templates' names.
    static const Patron texto(
        R"re(<object name="(RecibidoTexto|EnviadoTexto|FechaTexto)"[^>]* text="([^"]*)")re");
    // The ampersand goes last, so that &amp;lt; ends as &lt; and is not decoded twice.
    static const std::pair<const char*, const char*> kEntidades[] = {
        {"&#10;", "\\n"}, {"&quot;", "\""}, {"&apos;", "'"},
        {"&lt;", "<"},    {"&gt;", ">"},    {"&amp;", "&"}};
    std::vector<std::string> textos;
    bool dentro = false;
    for (size_t i = _desde; i < _run.lines.size(); ++i) {
        const std::string& linea = _run.lines[i];
        if (linea.find("<object name=\"Column\"") != std::string::npos) dentro = true;
        if (!dentro) continue;
        if (const auto m = texto.Buscar(linea)) {
            const std::string lado = (*m)[1] == "RecibidoTexto"  ? "<"
                                     : (*m)[1] == "EnviadoTexto" ? ">"
                                                                 : "-";
            std::string t = (*m)[2];
            for (const auto& [entidad, letra] : kEntidades)
                for (size_t at; (at = t.find(entidad)) != std::string::npos;)
                    t.replace(at, std::strlen(entidad), letra);
            textos.push_back(lado + t);
        }
        // Only a closing tag at the very start of a line ends the dump; an indented one does not.
        if (linea.rfind("</object>", 0) == 0) break;
    }
    return textos;
}

}  // namespace zvtest
