#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/chat/ChatItem.h"
#include "apps/chat/PintorChat.h"
#include "apps/chat/Witzapp.h"
#include "apps/framework/App.h"
#include "shell/OperacionesChat.h"

namespace eng {
class Image;
class Object;
class ScrollRect;
class Text;
}  // namespace eng

namespace zv {

class DB_Connection;
class WitzappItem;

/// The chat app ("Witzapp"): the list of the phone's twelve chats with their
/// last messages and unread marks, and an open chat that replays its history
/// and, in the final phase, lets the player answer from two replies while the
/// contact types and answers.
///
/// Every bubble exchanged is appended to the chat history and each side's step
/// in the chat's script is saved at once, so a chat reopened later, even after
/// the game was closed, shows everything that was said and goes on where it
/// stopped.
class WhatsappController : public eng::ComponentOf<WhatsappController, App>,
                           public OperacionesChat {
  public:
    static constexpr const char* kTypeName = "WhatsappController";

    /// How the reply options move: in from below, or back out.
    enum TIPO_ANIMACION { entrada = 0, salida = 1 };

    /// The chats, in the list's designed order.
    static const std::vector<std::string> CHATS_KEY;
    /// The chats that receive the held-back messages when mobile data is switched
    /// on.
    static const std::vector<std::string> NEW_CHATS_KEY;
    /// Where the option panel rests while hidden, below the screen.
    static constexpr float OPCIONES_OCULTAS_Y = -1347;

    // --- Conversation side (set in the layout)
    // --------------------------------------------------
    eng::Object* chatParent = nullptr;
    eng::ScrollRect* scrollRect = nullptr;
    eng::Object* plantillaRecibido = nullptr;
    eng::Object* plantillaEnviado = nullptr;
    eng::Object* plantillaFecha = nullptr;
    eng::Object* plantillaImagen = nullptr;
    eng::Object* plantillaEscribiendo = nullptr;
    eng::Object* botonPista = nullptr;
    /// The open chat's header in the app bar (the contact's picture and name),
    /// shown instead of the app's own title while a chat is open.
    eng::Object* cabeceraChat = nullptr;
    eng::Text* tituloPreview = nullptr;
    eng::Image* avatar = nullptr;
    eng::Image* mask = nullptr;
    eng::Object* answer_go = nullptr;
    eng::Object* opcionPanel = nullptr;
    eng::Text* opcion1txt = nullptr;
    eng::Text* opcion2txt = nullptr;

    // --- Conversation state
    // ---------------------------------------------------------------------
    std::string currentchat;
    DB_Connection* bbdd = nullptr;
    eng::Object* puntoSuspensivos = nullptr;
    ChatItem* currentChatItem = nullptr;
    int hiloTu = 0;
    int hiloOtro = 0;
    std::string opcion1ToText;
    std::string opcion2ToText;
    bool enviandoMensaje = false;
    std::string hablandoCon;

    // The chats' scripts, read from their data files when the app is created.
    ChatItem papaChatItem, juliaChatItem, danielChatItem, alexChatItem, angelChatItem,
        grupoChatItem, davidChatItem, brendaChatItem, lauraChatItem, oscarChatItem, dianaChatItem,
        jesusChatItem;

    // --- List side (set in the layout)
    // ----------------------------------------------------------
    std::vector<WitzappItem*> chatList;
    eng::Text *papa = nullptr, *julia = nullptr, *daniel = nullptr, *alex = nullptr,
              *angel = nullptr, *grupo = nullptr, *david = nullptr, *brenda = nullptr,
              *laura = nullptr, *oscar = nullptr, *diana = nullptr, *jesus = nullptr;
    eng::Text *papaLast = nullptr, *juliaLast = nullptr, *danielLast = nullptr, *alexLast = nullptr,
              *angelLast = nullptr, *grupoLast = nullptr, *davidLast = nullptr,
              *brendaLast = nullptr, *lauraLast = nullptr, *oscarLast = nullptr,
              *dianaLast = nullptr, *jesusLast = nullptr;
    eng::Text* contestar_preview = nullptr;
    /// The placeholder of the message box under the answer button.
    eng::Text* composerPlaceholder = nullptr;

    void Awake() override;
    void Start() override;
    void AppEnable() override;
    void LanguageTranslation() override;
    void ClosePreview() override;
    void Pistas() override;
    void OpenPanelPistas(std::string _tipoPista) override;

    // --- Conversation
    // ---------------------------------------------------------------------------
    /// A tap on a chat list entry (the selected control) opens its chat.
    void OpenChat();
    /// The answer button: shows the two replies, or ends the game when the script
    /// is used up.
    void MostrarOpciones();
    /// An option button (1 or 2): sends that reply and waits for the contact's
    /// answer.
    void SendMessage(int option);
    void ReceiveMessage();
    void Pintar(const std::string& _mensaje, bool _yo);
    void GuardarPrefConversacion(const std::string& conversacionkey, int _hilo);
    void ReBuild();
    void PreviewTopBar(const WitzappItem& _item);
    void MainScreenTopBar();
    /// The end screen's retry: the player may leave the chat or answer again.
    void TryAgain() override;

    // --- List
    // -----------------------------------------------------------------------------------
    void ObtenerUltimoMensajeCadaChat();
    /// The last-message label of chat `_key`, from its history now.
    void ActualizarUltimoMensaje(const std::string& _key);
    /// Mobile data has just been switched on: the new chats go to the top of the
    /// list, marked.
    void NuevosMensajesUp() override;
    std::string GetAppName(int _lang) const override { return App::GetAppName(_lang); }
    std::shared_ptr<eng::Picture> GetAppLogo() const override { return App::GetAppLogo(); }
    /// Rebuilds the list's order and marks from the saved read marks.
    void ComprobarMensajesMarcados();

    /// The script of chat `_key`; null for a key of no chat.
    ChatItem* ScriptDe(const std::string& _key);
    /// The name and last-message labels of chat `_key` (either may be null).
    eng::Text* EtiquetaNombre(const std::string& _key) const;
    eng::Text* EtiquetaUltimo(const std::string& _key) const;

  private:
    eng::Sequence SetConversation(std::vector<Witzapp> rows, int conversacion);
    eng::Sequence EsperarRespuesta();
    eng::Sequence GuardarEnBBDDProgreso(std::string _m_es, std::string _m_en, bool _yo);
    eng::Sequence AnimarOpciones(TIPO_ANIMACION _animacion);
    eng::Sequence EntregarRespuestasDebidas(int conversacion);

    // Brings the open chat's saved steps in line with its history and, when the player's step
    // is ahead of the contact's (the game stopped while the contact was typing), delivers the
    // reply that was due.
    void PonerAlDia();
    void GuardarPasoSiCambia(const std::string& _key, int _paso);
    int LeerPaso(const std::string& _key);
    std::string Texto(const std::string& _es, const std::string& _en) const;
    void Marcar(WitzappItem& _item, bool _marca);
    DB_Connection* Historial();

    PintorChat pintor_;
    // Counts the chats opened, so a replay that was still waiting is dropped once
    // its chat closes.
    int conversacion_ = 0;
};

}  // namespace zv
