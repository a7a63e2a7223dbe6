#pragma once

#include <string>
#include <vector>

#include "apps/framework/TextoIdiomas.h"

namespace zv {

/// One message of the inbox, as authored in "data/email/messages.xml".
struct EmailItem {
    static constexpr const char* xmlName = "EmailItem";

    /// The sender's address, the same in both languages.
    std::string remitente;
    /// The sender's name, date and time: kept with the message, not shown.
    std::string nombre;
    std::string fecha;
    std::string hora;
    TextoIdiomas asunto;
    /// The body; its line breaks are kept.
    TextoIdiomas contenido;
    /// The attached picture's name, one per language (Spanish first); one serves both
    /// languages, none means no attachment.
    std::vector<std::string> imagenCorreo;

    static void describe(eng::RecordFields<EmailItem>& f) {
        f.field("remitente", &EmailItem::remitente);
        f.field("nombre", &EmailItem::nombre);
        f.field("fecha", &EmailItem::fecha);
        f.field("hora", &EmailItem::hora);
        f.field("asunto", &EmailItem::asunto);
        f.field("contenido", &EmailItem::contenido);
        f.field("imagenCorreo", &EmailItem::imagenCorreo);
    }
};

}  // namespace zv
