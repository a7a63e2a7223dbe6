#pragma once

namespace zv {

/// What the phone as a whole asks of the chat history. The history itself belongs to the chat
/// app (apps/chat/DB_Connection); the shell keeps it for everyone and only needs these: the
/// settings app's mobile-data switch reveals the held-back messages, and the restart puts the
/// history back as it was on the first launch.
class HistorialChat {
  public:
    virtual ~HistorialChat() = default;

    /// Shows the messages that arrive with mobile data. False when the history could not do it.
    virtual bool PonerMensajesVisibles() = 0;
    /// The restart's first step: drops every bubble added in play.
    virtual bool BorrarMensajesJugados() = 0;
    /// The restart's second step: hides again the messages that arrive with mobile data.
    virtual bool OcultarMensajesDatos() = 0;

  protected:
    HistorialChat() = default;
    HistorialChat(const HistorialChat&) = default;
    HistorialChat& operator=(const HistorialChat&) = default;
};

}  // namespace zv
