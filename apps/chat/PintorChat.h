#pragma once

#include <string>

#include "apps/chat/ImagenesChat.h"

namespace eng {
class Object;
}

namespace zv {

/// Makes the bubbles of an open chat from their templates, at the end of the chat's column.
///
/// Each bubble is a copy of its template (a received or sent message, a date, a received picture,
/// the typing dots), sized by its own ContentSizeFitter when the column is laid out.
class PintorChat {
  public:
    /// The row kinds of the chat history.
    enum Tipo { RECIBIDO = 0, ENVIADO = 1, FECHA = 2, IMAGEN = 3 };

    struct Plantillas {
        const eng::Object* recibido = nullptr;
        const eng::Object* enviado = nullptr;
        const eng::Object* fecha = nullptr;
        const eng::Object* imagen = nullptr;
        const eng::Object* escribiendo = nullptr;
    };

    PintorChat() = default;
    PintorChat(Plantillas _plantillas, eng::Object* _columna)
        : plantillas_(_plantillas), columna_(_columna) {}

    /// A bubble of kind `_tipo` showing `_texto` (already with its line breaks) or, for a
    /// picture, the picture it names. Null for a kind the chats do not use, or when a template
    /// is missing from the layout.
    eng::Object* Pintar(int _tipo, const std::string& _texto);
    /// The typing dots, hidden, at the end of the column.
    eng::Object* Escribiendo();

  private:
    eng::Object* Copia(const eng::Object* _plantilla);

    Plantillas plantillas_;
    eng::Object* columna_ = nullptr;
    ImagenesChat imagenes_;
};

}  // namespace zv
