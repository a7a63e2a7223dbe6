/*
 * Loads a chat's script from its XML asset into a ChatItem. Cargar() finds and reads the file,
 * then hands the text to Leer(), which parses it into the private record types and moves the texts
 * into the item's lists. Failure is reported twice, in _error and in the item's own fallo, and
 * such an item has its key but no steps.
 */
#include "apps/chat/ChatItem.h"

#include "engine/layout/DataRecords.h"
#include "engine/platform/Assets.h"
#include "engine/platform/RecordFields.h"

namespace zv {

namespace {

// The script as it is written in its file: one <step> per exchange, each with the player's two
// replies and the contact's answer, every text in both languages.
struct TextosPaso {
    std::string es;
    std::string en;
    static void describe(eng::RecordFields<TextosPaso>& f) {
        f.required("es", &TextosPaso::es);
        f.required("en", &TextosPaso::en);
    }
};

struct PasoGuion {
    TextosPaso primeraOpcion;
    TextosPaso segundaOpcion;
    TextosPaso otro;
    static void describe(eng::RecordFields<PasoGuion>& f) {
        f.required("primeraOpcion", &PasoGuion::primeraOpcion);
        f.required("segundaOpcion", &PasoGuion::segundaOpcion);
        f.required("otro", &PasoGuion::otro);
    }
};

// The shape of the whole file. Its chat value is read but not passed on: the item's chat is the
// key it was asked for by.
struct GuionChat {
    static constexpr const char* xmlName = "ChatItem";
    std::string chat;
    std::string prefTuKey;
    std::string prefOtroKey;
    std::string prefFin;
    std::vector<PasoGuion> step;
    static void describe(eng::RecordFields<GuionChat>& f) {
        f.field("chat", &GuionChat::chat);
        f.required("prefTuKey", &GuionChat::prefTuKey);
        f.required("prefOtroKey", &GuionChat::prefOtroKey);
        f.field("prefFin", &GuionChat::prefFin);
        f.field("step", &GuionChat::step);
    }
};

}  // namespace

// The key is the file name without folder or ending: "ana" reads data/chats/ana.xml.
ChatItem ChatItem::Cargar(const std::string& _key, std::string& _error) {
    const std::string nombre = "data/chats/" + _key + ".xml";
    auto bytes = eng::Assets::readAll(nombre);
    if (!bytes) {
        _error = nombre + ": the chat script is missing";
        ChatItem vacio;
        vacio.chat = _key;
        vacio.fallo = _error;
        return vacio;
    }
    return Leer(_key, std::string(bytes->begin(), bytes->end()), nombre, _error);
}

ChatItem ChatItem::Leer(const std::string& _key, const std::string& _xml,
                        const std::string& _origen, std::string& _error) {
    ChatItem item;
    // Set before parsing, so an item with a fault still tells which chat it belongs to.
    item.chat = _key;
    GuionChat guion;
    // A script with a fault is read as no script at all: never the steps before the fault.
    const eng::LayoutErrors errores = eng::readDataRecord(guion, _xml, _origen);
    if (!errores.empty()) {
        item.fallo = errores.list().front().text();
        // A message already in _error is kept; this script's own fault is in fallo either way.
        if (_error.empty()) _error = item.fallo;
        return item;
    }
    item.prefTuKey = std::move(guion.prefTuKey);
    item.prefOtroKey = std::move(guion.prefOtroKey);
    item.prefFin = std::move(guion.prefFin);
    // Each step adds one entry to all four lists, so one index finds the whole exchange: the third
    // step is at 2 in primeraOpcion, segundaOpcion, otro.es and otro.en. Skipping an entry in one
    // list would pair replies with the wrong answers.
    for (PasoGuion& paso : guion.step) {
        item.primeraOpcion.push_back(
            {std::move(paso.primeraOpcion.es), std::move(paso.primeraOpcion.en)});
        item.segundaOpcion.push_back(
            {std::move(paso.segundaOpcion.es), std::move(paso.segundaOpcion.en)});
        item.otro.es.push_back(std::move(paso.otro.es));
        item.otro.en.push_back(std::move(paso.otro.en));
    }
    return item;
}

}  // namespace zv
