/*
 * Runs the chat app's SQL on the connection obtained from CopiaBaseDatos and turns result rows
 * into Witzapp values. The constructor opens the database once and keeps the connection together
 * with what happened while opening. Reads go through ObtenerLineas and Leer, while ready-made
 * statements go through UpdateBaseDatosByQuery. With no connection, calls return an empty or false
 * result, and failed statements are logged, not thrown.
 */
#include "apps/chat/DataService.h"

#include "apps/chat/CopiaBaseDatos.h"
#include "engine/platform/Database.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"

namespace zv {

namespace {

void LogFallo(const std::string& que, const std::string& porque) {
    eng::DebugLog::error("Chat database: " + que + " failed: " + porque);
}

}  // namespace

// One name serves twice: as the file name in private storage and as the name of the packaged
// asset. A failed opening still leaves a usable object with a null connection and the reason in
// error_.
DataService::DataService(std::string DatabaseName) {
    filePathAux = eng::Storage::pathOf(DatabaseName);
    CopiaBaseDatos::Resultado abierta = CopiaBaseDatos::Abrir(filePathAux, DatabaseName);
    dbPathAux = filePathAux;
    _connection = std::move(abierta.conexion);
    persistente_ = abierta.persistente;
    error_ = std::move(abierta.error);
    reparacion_ = abierta.reparacion;
}

DataService::~DataService() = default;

// The language is not used, because each row carries both texts. Ordering by id gives the order in
// which the rows were added.
std::vector<Witzapp> DataService::ObtenerChat(const std::string& _name, int /*_idioma*/) {
    return ObtenerLineas(
        "SELECT id, mensaje_es, mensaje_en, chat, tipo, visible FROM Witzapp "
        "WHERE chat = ? AND visible = 1 ORDER BY id",
        {_name});
}

// The line comes back in every case; an id of 0 means it was not stored. The final 1 marks it
// visible, matching the constant in the INSERT.
Witzapp DataService::CrearLineaChat(std::string _mensaje_es, std::string _mensaje_en,
                                    std::string _chat, int _tipo) {
    Witzapp linea{0, std::move(_mensaje_es), std::move(_mensaje_en), std::move(_chat), _tipo, 1};
    if (!_connection) return linea;
    if (_connection->run("INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) "
                         "VALUES (?, ?, ?, ?, 1)",
                         {linea.mensaje_es, linea.mensaje_en, linea.chat,
                          static_cast<std::int64_t>(linea.tipo)}))
        linea.id = static_cast<int>(_connection->lastInsertId());
    else
        LogFallo("adding " + linea.ToString(), _connection->error());
    return linea;
}

std::vector<Witzapp> DataService::ObtenerLineas(const std::string& query,
                                                const std::vector<std::string>& _parametros) {
    std::vector<Witzapp> lineas;
    if (!_connection) return lineas;
    // Parameters are built from strings, so a numeric limit is written into the query text
    // instead, as ContarJugado does with its id.
    const std::vector<eng::DbValue> valores(_parametros.begin(), _parametros.end());
    auto filas = _connection->query(query, valores);
    // A failed query and one that matches nothing both return an empty list; only the log tells
    // them apart.
    if (!filas) {
        LogFallo("reading chat lines", _connection->error());
        return lineas;
    }
    for (const eng::DbRow& fila : *filas)
        lineas.push_back(Leer(fila));
    return lineas;
}

bool DataService::UpdateBaseDatosByQuery(const std::string& query) {
    if (!_connection) return false;
    if (_connection->exec(query)) return true;
    LogFallo("\"" + query + "\"", _connection->error());
    return false;
}

bool DataService::ActualizarCuandoActivanDatos() {
    return UpdateBaseDatosByQuery(MOSTRAR_MENSAJES_RETENIDOS);
}

Witzapp DataService::Leer(const eng::DbRow& _fila) {
    // By column name, so a SELECT of some columns in any order still maps; others keep their
    // defaults.
    Witzapp linea;
    // A SELECT of id and tipo, for instance, fills those two and leaves the texts at their
    // defaults. Names must match exactly, so a column under an alias is skipped.
    for (std::size_t c = 0; c < _fila.size(); ++c) {
        const std::string& nombre = _fila.name(c);
        const eng::DbValue& valor = _fila.value(c);
        if (nombre == "id")
            linea.id = static_cast<int>(eng::DbRow::asInteger(valor));
        else if (nombre == "mensaje_es")
            linea.mensaje_es = eng::DbRow::asText(valor);
        else if (nombre == "mensaje_en")
            linea.mensaje_en = eng::DbRow::asText(valor);
        else if (nombre == "chat")
            linea.chat = eng::DbRow::asText(valor);
        else if (nombre == "tipo")
            linea.tipo = static_cast<int>(eng::DbRow::asInteger(valor));
        else if (nombre == "visible")
            linea.visible = static_cast<int>(eng::DbRow::asInteger(valor));
    }
    return linea;
}

}  // namespace zv
