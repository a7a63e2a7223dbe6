#include "apps/chat/DataService.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "apps/chat/CopiaBaseDatos.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"

namespace zv {

namespace {

void LogFallo(const std::string& que, const std::exception& e) {
    eng::DebugLog::write("Chat database: " + que + " failed: " + e.what());
}

}  // namespace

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

std::vector<Witzapp> DataService::ObtenerChat(const std::string& _name, int /*_idioma*/) {
    return ObtenerLineas(
        "SELECT id, mensaje_es, mensaje_en, chat, tipo, visible FROM Witzapp "
        "WHERE chat = ? AND visible = 1 ORDER BY id",
        {_name});
}

Witzapp DataService::CrearLineaChat(std::string _mensaje_es, std::string _mensaje_en,
                                    std::string _chat, int _tipo) {
    Witzapp linea{0, std::move(_mensaje_es), std::move(_mensaje_en), std::move(_chat), _tipo, 1};
    if (!_connection) return linea;
    try {
        SQLite::Statement insert(
            *_connection,
            "INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) "
            "VALUES (?, ?, ?, ?, 1)");
        insert.bind(1, linea.mensaje_es);
        insert.bind(2, linea.mensaje_en);
        insert.bind(3, linea.chat);
        insert.bind(4, linea.tipo);
        insert.exec();
        linea.id = static_cast<int>(_connection->getLastInsertRowid());
    } catch (const std::exception& e) {
        LogFallo("adding " + linea.ToString(), e);
    }
    return linea;
}

std::vector<Witzapp> DataService::ObtenerLineas(const std::string& query,
                                                const std::vector<std::string>& _parametros) {
    std::vector<Witzapp> lineas;
    if (!_connection) return lineas;
    try {
        SQLite::Statement select(*_connection, query);
        for (std::size_t i = 0; i < _parametros.size(); ++i)
            select.bind(static_cast<int>(i + 1), _parametros[i]);
        while (select.executeStep())
            lineas.push_back(Leer(select));
    } catch (const std::exception& e) {
        LogFallo("reading chat lines", e);
        lineas.clear();
    }
    return lineas;
}

bool DataService::UpdateBaseDatosByQuery(const std::string& query) {
    if (!_connection) return false;
    try {
        _connection->exec(query);
        return true;
    } catch (const std::exception& e) {
        LogFallo("\"" + query + "\"", e);
        return false;
    }
}

bool DataService::ActualizarCuandoActivanDatos() {
    return UpdateBaseDatosByQuery(MOSTRAR_MENSAJES_RETENIDOS);
}

Witzapp DataService::Leer(SQLite::Statement& _fila) {
    // By column name, so a SELECT of some columns in any order still maps; others keep their
    // defaults.
    Witzapp linea;
    for (int c = 0; c < _fila.getColumnCount(); ++c) {
        const std::string nombre = _fila.getColumnName(c);
        const SQLite::Column valor = _fila.getColumn(c);
        if (nombre == "id")
            linea.id = valor.getInt();
        else if (nombre == "mensaje_es")
            linea.mensaje_es = valor.getString();
        else if (nombre == "mensaje_en")
            linea.mensaje_en = valor.getString();
        else if (nombre == "chat")
            linea.chat = valor.getString();
        else if (nombre == "tipo")
            linea.tipo = valor.getInt();
        else if (nombre == "visible")
            linea.visible = valor.getInt();
    }
    return linea;
}

}  // namespace zv
