/*
 * Ties the text names used by the chat layouts to members of the chat app's components. The one
 * function receives a registry and adds four types to it, each in its own chain of calls that
 * pairs a string with a member pointer. It keeps nothing itself: whatever it declares lives in the
 * registry of the caller. The strings are a contract with the layouts, so a member can be renamed
 * in C++ as long as its string stays the same.
 */
#include "apps/chat/ComponentesChat.h"

#include "apps/chat/ChatObject.h"
#include "apps/chat/DB_Connection.h"
#include "apps/chat/WhatsappController.h"
#include "apps/chat/WitzappItem.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace zv {

void RegistrarComponentesChat(eng::ComponentRegistry& _registro) {
    using W = WhatsappController;
    // The parent is given by its registered name "App", not as a C++ type, so the compiler cannot
    // check it. The same goes for the field and operation strings, while a wrong member pointer
    // fails to compile. The contact names from papa to jesus appear twice, once plain and once
    // with Last, so another contact needs both lines.
    _registro.add<W>()
        .inherit("App")
        .field("chatParent", &W::chatParent)
        .field("scrollRect", &W::scrollRect)
        .field("plantillaRecibido", &W::plantillaRecibido)
        .field("plantillaEnviado", &W::plantillaEnviado)
        .field("plantillaFecha", &W::plantillaFecha)
        .field("plantillaImagen", &W::plantillaImagen)
        .field("plantillaEscribiendo", &W::plantillaEscribiendo)
        .field("botonPista", &W::botonPista)
        .field("cabeceraChat", &W::cabeceraChat)
        .field("tituloPreview", &W::tituloPreview)
        .field("avatar", &W::avatar)
        .field("mask", &W::mask)
        .field("answer_go", &W::answer_go)
        .field("opcionPanel", &W::opcionPanel)
        .field("opcion1txt", &W::opcion1txt)
        .field("opcion2txt", &W::opcion2txt)
        .field("chatList", &W::chatList)
        .field("papa", &W::papa)
        .field("julia", &W::julia)
        .field("daniel", &W::daniel)
        .field("alex", &W::alex)
        .field("angel", &W::angel)
        .field("grupo", &W::grupo)
        .field("david", &W::david)
        .field("brenda", &W::brenda)
        .field("laura", &W::laura)
        .field("oscar", &W::oscar)
        .field("diana", &W::diana)
        .field("jesus", &W::jesus)
        .field("papaLast", &W::papaLast)
        .field("juliaLast", &W::juliaLast)
        .field("danielLast", &W::danielLast)
        .field("alexLast", &W::alexLast)
        .field("angelLast", &W::angelLast)
        .field("grupoLast", &W::grupoLast)
        .field("davidLast", &W::davidLast)
        .field("brendaLast", &W::brendaLast)
        .field("lauraLast", &W::lauraLast)
        .field("oscarLast", &W::oscarLast)
        .field("dianaLast", &W::dianaLast)
        .field("jesusLast", &W::jesusLast)
        .field("contestar_preview", &W::contestar_preview)
        .field("composerPlaceholder", &W::composerPlaceholder)
        .operation("OpenChat", &W::OpenChat)
        .operation("MostrarOpciones", &W::MostrarOpciones)
        .operation("SendMessage", &W::SendMessage)
        .operation("TryAgain", &W::TryAgain)
        .operation("NuevosMensajesUp", &W::NuevosMensajesUp);
    // Here nombre goes through texts() while its neighbours use field(), so a new member has to
    // use the call that suits its type.
    _registro.add<WitzappItem>()
        .field("keyBBDD", &WitzappItem::keyBBDD)
        .texts("nombre", &WitzappItem::nombre)
        .field("imagen", &WitzappItem::imagen)
        .field("marcar_mensajes_img", &WitzappItem::marcar_mensajes_img);
    // The chat history belongs to the whole phone (it sits on the shell's object), but it is the
    // chat app's store, so its type is listed with the chat's.
    _registro.add<DB_Connection>().field("version", &DB_Connection::version);
    // These pointers start as null in ChatObject, so one that a layout leaves out stays null until
    // code sets it.
    _registro.add<ChatObject>()
        .field("background", &ChatObject::background)
        .field("texto", &ChatObject::texto)
        .field("mapa", &ChatObject::mapa);
}

}  // namespace zv
