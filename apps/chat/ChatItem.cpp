#include "apps/chat/ChatItem.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

#include "engine/platform/Assets.h"

namespace zv {

namespace {

// The line of a byte offset given by the parser. A file in another encoding is parsed after
// conversion to UTF-8, so the offset can lie past the end of the file: it is kept inside.
int Linea(const std::string& _xml, std::ptrdiff_t _offset) {
    const auto fin = _xml.begin() + std::clamp<std::ptrdiff_t>(_offset, 0, std::ssize(_xml));
    return 1 + static_cast<int>(std::count(_xml.begin(), fin, '\n'));
}

int Linea(const std::string& _xml, pugi::xml_node _nodo) {
    return Linea(_xml, _nodo ? _nodo.offset_debug() : 0);
}

struct Lector {
    const std::string& xml;
    const std::string& origen;
    std::string& error;

    bool Fallo(pugi::xml_node _nodo, const std::string& _que) {
        if (error.empty()) error = origen + ":" + std::to_string(Linea(xml, _nodo)) + ": " + _que;
        return false;
    }

    bool Textos(pugi::xml_node _paso, const char* _nombre, std::string& _es, std::string& _en) {
        pugi::xml_node nodo = _paso.child(_nombre);
        if (!nodo) return Fallo(_paso, std::string("<step> has no <") + _nombre + ">");
        pugi::xml_attribute es = nodo.attribute("es");
        pugi::xml_attribute en = nodo.attribute("en");
        if (!es || !en)
            return Fallo(nodo, std::string("<") + _nombre + "> needs both 'es' and 'en'");
        _es = es.value();
        _en = en.value();
        return true;
    }
};

}  // namespace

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
    const std::string antes = _error;
    ChatItem item = LeerPasos(_key, _xml, _origen, _error);
    if (_error != antes) {
        // Half a script is no script: a player must never get the steps before a fault.
        ChatItem roto;
        roto.chat = _key;
        roto.fallo = _error.empty() ? _origen + ": cannot be read" : _error;
        return roto;
    }
    return item;
}

ChatItem ChatItem::LeerPasos(const std::string& _key, const std::string& _xml,
                             const std::string& _origen, std::string& _error) {
    ChatItem item;
    item.chat = _key;
    Lector lector{_xml, _origen, _error};
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_buffer(_xml.data(), _xml.size());
    if (!parsed) {
        _error = _origen + ":" + std::to_string(Linea(_xml, parsed.offset)) + ": " +
                 parsed.description();
        return item;
    }
    pugi::xml_node raiz = doc.document_element();
    if (std::strcmp(raiz.name(), "ChatItem") != 0) {
        lector.Fallo(raiz, std::string("expected <ChatItem>, found <") + raiz.name() + ">");
        return item;
    }
    ChatItem leido = item;
    leido.prefTuKey = raiz.attribute("prefTuKey").value();
    leido.prefOtroKey = raiz.attribute("prefOtroKey").value();
    leido.prefFin = raiz.attribute("prefFin").value();
    if (leido.prefTuKey.empty() || leido.prefOtroKey.empty()) {
        lector.Fallo(raiz, "<ChatItem> needs 'prefTuKey' and 'prefOtroKey'");
        return item;
    }
    for (pugi::xml_node paso : raiz.children("step")) {
        ChatYoItem primera, segunda;
        std::string otroEs, otroEn;
        if (!lector.Textos(paso, "primeraOpcion", primera.es, primera.en) ||
            !lector.Textos(paso, "segundaOpcion", segunda.es, segunda.en) ||
            !lector.Textos(paso, "otro", otroEs, otroEn))
            return item;
        leido.primeraOpcion.push_back(std::move(primera));
        leido.segundaOpcion.push_back(std::move(segunda));
        leido.otro.es.push_back(std::move(otroEs));
        leido.otro.en.push_back(std::move(otroEn));
    }
    return leido;
}

}  // namespace zv
