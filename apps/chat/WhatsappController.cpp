/*
 * Runs the chat app: a list of contacts with their last messages, and one open conversation that
 * moves through a script of two-choice steps. A choice goes from MostrarOpciones to SendMessage,
 * which paints and stores the bubble, then to EsperarRespuesta, which after a pause has
 * ReceiveMessage do the same for the contact's answer. Progress is kept twice, as history rows and
 * as step numbers in the preferences; PonerAlDia corrects the numbers from the rows when a chat
 * opens. conversacion_ rises on each opening and closing, so a sequence begun for an earlier chat
 * can tell that it is out of date.
 */
#include "apps/chat/WhatsappController.h"

#include <algorithm>

#include "apps/chat/DB_Connection.h"
#include "apps/chat/TextoChat.h"
#include "apps/chat/UltimoMensaje.h"
#include "apps/chat/WhatsappTextos.h"
#include "apps/chat/WitzappItem.h"
#include "apps/framework/AlertViewClues.h"
#include "engine/core/Object.h"
#include "engine/core/Tweens.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWarmup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "shell/KeyTextos.h"
#include "shell/Language.h"
#include "shell/MobileController.h"
#include "shell/Preferencias.h"

namespace zv {

namespace {

using W = WhatsappController;

// One chat of the list: its key, its two labels, its name and its script.
struct Chat {
    const char* key;
    // Pointers to members, not to objects, let one constant table serve any controller; they are
    // applied with this->*.
    eng::Text* W::*nombre;
    eng::Text* W::*ultimo;
    const LocalizedText* texto;
    ChatItem W::*script;
};

// A new chat needs a row here as well as its key in CHATS_KEY: ChatDe searches only this table,
// while the refresh of the last messages walks CHATS_KEY.
const Chat CHATS[] = {
    {"Julia", &W::julia, &W::juliaLast, &WhatsappTextos::JULIA, &W::juliaChatItem},
    {"Papa", &W::papa, &W::papaLast, &WhatsappTextos::PAPA, &W::papaChatItem},
    {"Daniel", &W::daniel, &W::danielLast, &WhatsappTextos::DANIEL, &W::danielChatItem},
    {"Alex", &W::alex, &W::alexLast, &WhatsappTextos::ALEX, &W::alexChatItem},
    {"Angel", &W::angel, &W::angelLast, &WhatsappTextos::ANGEL, &W::angelChatItem},
    {"Grupo", &W::grupo, &W::grupoLast, &WhatsappTextos::GRUPO, &W::grupoChatItem},
    {"David", &W::david, &W::davidLast, &WhatsappTextos::DAVID, &W::davidChatItem},
    {"Brenda", &W::brenda, &W::brendaLast, &WhatsappTextos::BRENDA, &W::brendaChatItem},
    {"Laura", &W::laura, &W::lauraLast, &WhatsappTextos::LAURA, &W::lauraChatItem},
    {"Oscar", &W::oscar, &W::oscarLast, &WhatsappTextos::OSCAR, &W::oscarChatItem},
    {"Diana", &W::diana, &W::dianaLast, &WhatsappTextos::DIANA, &W::dianaChatItem},
    {"Jesus", &W::jesus, &W::jesusLast, &WhatsappTextos::JESUS, &W::jesusChatItem},
};

// Gives null for a key outside the table, the empty key included; the lookups built on it pass
// that on as no script or no label.
const Chat* ChatDe(const std::string& _key) {
    for (const Chat& c : CHATS)
        if (_key == c.key) return &c;
    return nullptr;
}

bool EsNuevo(const std::string& _key) {
    const auto& nuevos = WhatsappController::NEW_CHATS_KEY;
    return std::find(nuevos.begin(), nuevos.end(), _key) != nuevos.end();
}

// The preference under this key is set when a chat is opened with its mark showing.
// ComprobarMensajesMarcados then takes the chat as read.
std::string MarcaLeida(const std::string& _key) {
    return _key + "_marcador";
}

void Mostrar(eng::Object* _o, bool _si) {
    if (_o) _o->setActive(_si);
}

}  // namespace

const std::vector<std::string> WhatsappController::CHATS_KEY = {
    "Julia", "Papa",   "Daniel", "Alex",  "Angel", "Grupo",
    "David", "Brenda", "Laura",  "Oscar", "Diana", "Jesus"};
const std::vector<std::string> WhatsappController::NEW_CHATS_KEY = {"Julia", "Angel", "Daniel",
                                                                    "Oscar", "Diana", "Papa"};

void WhatsappController::Awake() {
    App::Awake();
    for (const Chat& c : CHATS) {
        std::string error;
        // A script that fails to load does not stop the others. The fault is logged here, and
        // MostrarOpciones tests Legible before it uses the script.
        this->*c.script = ChatItem::Cargar(c.key, error);
        if (!error.empty()) eng::DebugLog::error(error);
    }
    // The painter keeps copies of these pointers, so the templates and the column must be set
    // before Awake runs.
    pintor_ = PintorChat({plantillaRecibido, plantillaEnviado, plantillaFecha, plantillaImagen,
                          plantillaEscribiendo},
                         chatParent);
}

void WhatsappController::Start() {
    LanguageTranslation();
    ObtenerUltimoMensajeCadaChat();
    if (Preferencias::HasKey(KeyTextos::AJUSTES_TOGGLE_DATOS)) {
        const bool avisoMostrado = Preferencias::HasKey(KeyTextos::WITZAPP_MENSAJE_FINAL_KEY);
        ComprobarMensajesMarcados();
        // At start the button appears only if the final notice was shown before; otherwise
        // AppEnable brings up the notice and the button together.
        if (avisoMostrado) Mostrar(answer_go, true);
    }
    // A history that cannot be read (or not kept) is said once, not hidden behind
    // empty chats.
    DB_Connection* historial = Historial();
    const std::string problema = historial ? historial->MensajeError(lang) : "";
    if (!problema.empty() && MobileController::controller)
        MobileController::controller->AlertView(Language::AVISO[lang], problema);
}

void WhatsappController::AppEnable() {
    // A conversation is what the player opens next: its background and bubbles are decoded
    // while the list is read, so the first one opens without decoding them in its frame.
    for (eng::Object* vista : {previewScreen, plantillaRecibido, plantillaEnviado, plantillaFecha,
                               plantillaImagen, plantillaEscribiendo})
        if (vista) eng::decodeAhead(*vista);
    ServiciosMovil* shell = MobileController::controller;
    if (shell && shell->Internet()) {
        ObtenerUltimoMensajeCadaChat();
        Mostrar(answer_go, true);
    }
    if (Preferencias::HasKey(KeyTextos::AJUSTES_TOGGLE_DATOS) &&
        !Preferencias::HasKey(KeyTextos::WITZAPP_MENSAJE_FINAL_KEY)) {
        if (shell)
            shell->AlertView(Language::AVISO[lang], WhatsappTextos::AVISO_FINAL_DESCRIPCION[lang]);
        // Once set, this flag stops the notice on later openings and lets Start show the answer
        // button without it.
        Preferencias::SetFlag(KeyTextos::WITZAPP_MENSAJE_FINAL_KEY);
        // The notice asks the player to answer: the answer button is there with it, also when
        // mobile data was switched on in an earlier run and the chats were not opened since.
        Mostrar(answer_go, true);
    }
}

void WhatsappController::LanguageTranslation() {
    for (const Chat& c : CHATS)
        if (eng::Text* etiqueta = this->*c.nombre) etiqueta->setText((*c.texto)[lang]);
    if (contestar_preview) contestar_preview->setText(WhatsappTextos::PREVIEW_CONTESTAR[lang]);
    if (composerPlaceholder)
        composerPlaceholder->setText(WhatsappTextos::MENSAJE_PLACEHOLDER[lang]);
}

// --- Conversation
// --------------------------------------------------------------------------------

void WhatsappController::OpenChat() {
    eng::EventSystem* eventos = eng::EventSystem::current();
    WitzappItem* item = nullptr;
    // The selected object may lie deep inside a list row, so the search climbs through its parents
    // until one carries a WitzappItem. With nothing selected the loop does not run and no chat is
    // opened.
    for (eng::Object* o = eventos ? eventos->selected() : nullptr; o && !item; o = o->parent())
        item = o->getComponent<WitzappItem>();
    if (!item) return;
    currentchat = item->keyBBDD;
    PreviewTopBar(*item);
    DB_Connection* historial = Historial();
    std::vector<Witzapp> filas;
    if (historial) filas = historial->ObtenerChat(currentchat, lang);
    // Raising the number puts any sequence still waiting for the previous chat out of date, and
    // the new one receives the raised value to compare with.
    startSequence(SetConversation(std::move(filas), ++conversacion_));
    // The read key is stored only if the mark was showing. A chat opened before its new messages
    // were announced can therefore still be marked later.
    if (item->marcar_mensajes_img && item->marcar_mensajes_img->activeSelf()) {
        Marcar(*item, false);
        Preferencias::SetFlag(MarcaLeida(item->keyBBDD));
    }
    Mostrar(botonPista, false);
    OpenPreview();
    ReBuild();
    // An owed answer waits a second before it touches the column, while SetConversation waits a
    // single frame, so the stored bubbles are in place before the new one.
    PonerAlDia();
}

void WhatsappController::PonerAlDia() {
    ChatItem* script = ScriptDe(currentchat);
    DB_Connection* historial = Historial();
    // With no available history there is nothing to count from, and the saved steps stay as they
    // are.
    if (!script || !historial || !historial->Disponible() || script->Pasos() == 0) return;
    // The history is the record of what was said: each bubble is written before its step is
    // saved, so after a stop at any moment the steps follow from the bubbles (and a history
    // that lost rows brings its steps back with it).
    const DB_Connection::Jugado jugado = historial->ContarJugado(currentchat);
    // An answer needs its text in both languages, so the shorter list sets how many there are.
    const int respuestas =
        static_cast<int>(std::min(script->otro.es.size(), script->otro.en.size()));
    // The received count is held within the script, and the sent count is never put below it,
    // since an answer implies a message before it. With 5 steps and 5 answers, 3 sent and 2
    // received give tu 3 and otro 2, so one answer is owed; 1 sent and 2 received give 2 and 2, so
    // none is.
    const int otro = std::clamp(jugado.recibidos, 0, std::min(respuestas, script->Pasos()));
    const int tu = std::clamp(std::max(jugado.enviados, otro), 0, script->Pasos());
    GuardarPasoSiCambia(script->prefTuKey, tu);
    GuardarPasoSiCambia(script->prefOtroKey, otro);
    // A script may have fewer answers than steps; past its last answer the contact owes nothing,
    // even if the player spoke last.
    if (otro >= tu || otro >= respuestas) return;
    // The contact owes an answer: it comes before anything else, as it would have.
    currentChatItem = script;
    hiloTu = tu;
    hiloOtro = otro;
    // While this is set, SendMessage ignores taps and ClosePreview refuses to leave the chat.
    enviandoMensaje = true;
    Mostrar(answer_go, false);
    startSequence(EntregarRespuestasDebidas(conversacion_));
}

void WhatsappController::GuardarPasoSiCambia(const std::string& _key, int _paso) {
    if (_key.empty()) return;
    const bool guardado = Preferencias::HasKey(_key);
    // A missing key counts as step 0, so no 0 is written for a chat that was never played, and an
    // unchanged value costs no save.
    if (guardado ? Preferencias::get().getInt(_key) == _paso : _paso == 0) return;
    Preferencias::SetIntAndSave(_key, _paso);
}

// Gives the owed answers one by one, waiting for each EsperarRespuesta to finish, until the saved
// answer step reaches hiloTu: with hiloTu 3 and a saved step of 1 it goes round twice. It also
// ends when the conversation number changes.
eng::Sequence WhatsappController::EntregarRespuestasDebidas(int conversacion) {
    while (conversacion == conversacion_ && currentChatItem &&
           LeerPaso(currentChatItem->prefOtroKey) < hiloTu) {
        const int antes = LeerPaso(currentChatItem->prefOtroKey);
        // EsperarRespuesta clears the flag and shows the button at its end, so both are set again
        // for each round.
        enviandoMensaje = true;
        Mostrar(answer_go, false);
        eng::SequenceHandle respuesta = startSequence(EsperarRespuesta());
        co_await respuesta;
        // An answer that could not be given would be asked for again and again.
        if (LeerPaso(currentChatItem->prefOtroKey) <= antes) break;
    }
}

eng::Sequence WhatsappController::SetConversation(std::vector<Witzapp> rows, int conversacion) {
    co_await eng::NextFrame{};
    // The chat was closed (or another opened) before its history arrived.
    if (conversacion != conversacion_) co_return;
    // The dots are added before the bubbles and so stand above them, hidden, until
    // EsperarRespuesta moves them to the end of the column.
    puntoSuspensivos = pintor_.Escribiendo();
    for (const Witzapp& fila : rows)
        pintor_.Pintar(fila.tipo, TextoChat::ConSaltos(Texto(fila.mensaje_es, fila.mensaje_en)));
    ReBuild();
}

// The order counts: the column is laid out with its new bubbles first, and the scroll comes last
// so that it goes to the new bottom.
void WhatsappController::ReBuild() {
    if (chatParent)
        if (auto* grupo = chatParent->getComponent<eng::VerticalLayoutGroup>()) grupo->rebuild();
    if (!scrollRect) return;
    eng::Object& vista = scrollRect->object();
    vista.setActive(false);
    vista.setActive(true);
    scrollRect->scrollToBottom();
}

void WhatsappController::MostrarOpciones() {
    currentChatItem = ScriptDe(currentchat);
    if (!currentChatItem) return;
    if (!currentChatItem->Legible()) {
        // A script the game cannot read is a fault of the installed content: the player is
        // told, and nothing is decided for them.
        eng::DebugLog::error("Witzapp: the answers of chat " + currentchat +
                             " cannot be loaded: " + currentChatItem->fallo);
        if (MobileController::controller)
            MobileController::controller->AlertView(
                Language::ERROR[lang], WhatsappTextos::RESPUESTAS_NO_DISPONIBLES[lang]);
        return;
    }
    hiloTu = LeerPaso(currentChatItem->prefTuKey);
    // hiloTu is the index of the next choice. In a script of 4 steps, 3 is the last choice and 4
    // means that all are used.
    if (hiloTu >= currentChatItem->Pasos()) {
        // Answering in a chat whose script is used up names its contact: the game
        // ends.
        if (MobileController::controller) MobileController::controller->LanzarFinJuego(currentchat);
        return;
    }
    const ChatYoItem& primera = currentChatItem->primeraOpcion[static_cast<size_t>(hiloTu)];
    const ChatYoItem& segunda = currentChatItem->segundaOpcion[static_cast<size_t>(hiloTu)];
    // The shown forms are kept in members because SendMessage paints the chosen one later; the
    // history receives the raw texts in both languages.
    opcion1ToText = TextoChat::ConSaltos(Texto(primera.es, primera.en));
    opcion2ToText = TextoChat::ConSaltos(Texto(segunda.es, segunda.en));
    if (opcion1txt) opcion1txt->setText(opcion1ToText);
    if (opcion2txt) opcion2txt->setText(opcion2ToText);
    startSequence(AnimarOpciones(entrada));
}

// Any option other than 1 counts as the second. The flag set here keeps out a second tap until
// EsperarRespuesta clears it, about 4.6 seconds later (1.0 + 3.5 + 0.1).
void WhatsappController::SendMessage(int option) {
    if (enviandoMensaje) return;
    // Options are only there to tap once MostrarOpciones has prepared a step.
    if (!currentChatItem || hiloTu < 0 || hiloTu >= currentChatItem->Pasos()) return;
    enviandoMensaje = true;
    // When prefFin is not empty, this keeps ClosePreview from leaving the chat until TryAgain
    // clears it.
    hablandoCon = currentChatItem->prefFin;
    startSequence(AnimarOpciones(salida));
    const auto& elegidas =
        option == 1 ? currentChatItem->primeraOpcion : currentChatItem->segundaOpcion;
    const ChatYoItem& elegida = elegidas[static_cast<size_t>(hiloTu)];
    // Started before the step number is saved below, because PonerAlDia relies on the row being
    // there first. It uses hiloTu's old value, so the increment must stay after it.
    startSequence(GuardarEnBBDDProgreso(elegida.es, elegida.en, true));
    Mostrar(answer_go, false);
    Pintar(option == 1 ? opcion1ToText : opcion2ToText, true);
    ++hiloTu;
    GuardarPrefConversacion(currentChatItem->prefTuKey, hiloTu);
    startSequence(EsperarRespuesta());
}

eng::Sequence WhatsappController::EsperarRespuesta() {
    co_await eng::Seconds{1.0};
    if (puntoSuspensivos) {
        puntoSuspensivos->setActive(true);
        puntoSuspensivos->setAsLastSibling();
    }
    ReBuild();
    co_await eng::Seconds{3.5};
    Mostrar(puntoSuspensivos, false);
    // This may return without an answer when the script has none for the step. The flag and the
    // button are restored below all the same, so the player is not left locked in the chat.
    ReceiveMessage();
    co_await eng::Seconds{0.1};
    enviandoMensaje = false;
    Mostrar(answer_go, true);
}

void WhatsappController::ReceiveMessage() {
    if (!currentChatItem) return;
    // Read again from the preferences because MostrarOpciones sets only hiloTu; the member may
    // still hold the step of another chat.
    hiloOtro = LeerPaso(currentChatItem->prefOtroKey);
    const ChatOtroItem& otro = currentChatItem->otro;
    if (hiloOtro < 0 || hiloOtro >= static_cast<int>(std::min(otro.es.size(), otro.en.size()))) {
        // A saved step beyond the script (a save from another version): nothing to
        // answer.
        eng::DebugLog::error("Witzapp: chat " + currentchat + " has no answer " +
                             std::to_string(hiloOtro));
        return;
    }
    const std::string& es = otro.es[static_cast<size_t>(hiloOtro)];
    const std::string& en = otro.en[static_cast<size_t>(hiloOtro)];
    Pintar(TextoChat::ConSaltos(Texto(es, en)), false);
    startSequence(GuardarEnBBDDProgreso(es, en, false));
    // The step moves on only when an answer was painted. EntregarRespuestasDebidas takes a step
    // that has not moved as its sign to stop.
    ++hiloOtro;
    GuardarPrefConversacion(currentChatItem->prefOtroKey, hiloOtro);
}

// The texts are taken by value so that the sequence holds its own copies while it is suspended.
// The insert stands before the wait, so it is not put off by a frame while the caller goes on to
// save the step.
eng::Sequence WhatsappController::GuardarEnBBDDProgreso(std::string _m_es, std::string _m_en,
                                                        bool _yo) {
    if (DB_Connection* historial = Historial())
        historial->InsertarLinea(_m_es, _m_en, currentchat, _yo ? 1 : 0);
    co_await eng::NextFrame{};
}

void WhatsappController::GuardarPrefConversacion(const std::string& conversacionkey, int _hilo) {
    if (!conversacionkey.empty()) Preferencias::SetIntAndSave(conversacionkey, _hilo);
}

void WhatsappController::Pintar(const std::string& _mensaje, bool _yo) {
    pintor_.Pintar(_yo ? PintorChat::ENVIADO : PintorChat::RECIBIDO, _mensaje);
    ReBuild();
}

// Height 0 is the shown position of the panel and OPCIONES_OCULTAS_Y the hidden one. Coming in,
// the sequence lasts as long as the one-second movement; going out, it starts the movement a frame
// later and ends without waiting for it.
eng::Sequence WhatsappController::AnimarOpciones(TIPO_ANIMACION _animacion) {
    if (!opcionPanel) co_return;
    if (_animacion == entrada) {
        eng::tweenAnchoredPosition(*opcionPanel, eng::Vec2(0, 0), 1.0f, true);
        co_await eng::Seconds{1.0};
    } else {
        co_await eng::NextFrame{};
        eng::tweenAnchoredPosition(*opcionPanel, eng::Vec2(0, OPCIONES_OCULTAS_Y), 1.0f, true);
    }
}

void WhatsappController::PreviewTopBar(const WitzappItem& _item) {
    if (tituloPreview) tituloPreview->setText(_item.nombre[lang]);
    if (avatar) avatar->setSprite(_item.imagen);
    // Only the alpha differs from MainScreenTopBar: 255 makes the mask visible here and 0 makes it
    // invisible there, while its object stays active.
    if (mask) mask->setColor(eng::Color{255, 255, 255, 255});
    Mostrar(cabeceraChat, true);
    if (barName) Mostrar(&barName->object(), false);
}

void WhatsappController::MainScreenTopBar() {
    if (tituloPreview) tituloPreview->setText("Witzapp");
    if (mask) mask->setColor(eng::Color{255, 255, 255, 0});
    Mostrar(cabeceraChat, false);
    if (barName) Mostrar(&barName->object(), true);
}

void WhatsappController::ClosePreview() {
    // Having answered in a chat that commits the player, there is no leaving it
    // until the ending is retried. Nor while an answer is on its way: its bubble
    // and its step would be lost with the closed chat.
    if (!hablandoCon.empty() || enviandoMensaje) return;
    isPreview = false;
    MainScreenTopBar();
    // The list shows what was just said in the chat, not what it said before.
    ActualizarUltimoMensaje(currentchat);
    Mostrar(mainScreen, true);
    startSequence(AnimarOpciones(salida));
    // A SetConversation that is still waiting for its frame sees the new number and stops, instead
    // of painting its rows into the column emptied below.
    ++conversacion_;
    if (chatParent)
        for (size_t i = 0; i < chatParent->childCount(); ++i)
            chatParent->child(i)->destroy();
    // The dots were a child of the column and go with it. EsperarRespuesta tests this pointer for
    // null, so it must not be left pointing at them.
    puntoSuspensivos = nullptr;
    Mostrar(previewScreen, false);
    Mostrar(botonPista, true);
}

// Only the key of the ending is removed; the history and the saved steps stay as they are.
// Clearing hablandoCon lets ClosePreview work again.
void WhatsappController::TryAgain() {
    eng::Preferences& store = Preferencias::get();
    store.deleteKey(KeyTextos::ZV2_FIN);
    store.save();
    hablandoCon.clear();
    Mostrar(answer_go, true);
}

// --- Clue
// --------------------------------------------------------------------------------------

void WhatsappController::OpenPanelPistas(std::string /*_tipoPista*/) {
    AlertViewClues* panel = PanelPistas();
    if (!panel) return;
    // The callback is set before the panel is shown, so it is ready for the first tap. It captures
    // this, so the controller must still exist when the panel calls it.
    panel->AVC_Setter([this] { MostrarAnuncioBonificado(1); });
    panel->object().setActive(true);
}

void WhatsappController::Pistas() {
    // The value 1 is the number that OpenPanelPistas hands to MostrarAnuncioBonificado; with any
    // other value nothing happens here.
    if (adDeseado == 1 && MobileController::controller)
        MobileController::controller->AlertView(Language::PISTA[lang],
                                                WhatsappTextos::DESBLOQUEO_PISTA_1[lang]);
}

// --- List
// --------------------------------------------------------------------------------------

void WhatsappController::ObtenerUltimoMensajeCadaChat() {
    for (const std::string& key : CHATS_KEY)
        ActualizarUltimoMensaje(key);
}

void WhatsappController::ActualizarUltimoMensaje(const std::string& _key) {
    DB_Connection* historial = Historial();
    eng::Text* etiqueta = EtiquetaUltimo(_key);
    if (!historial || !etiqueta) return;
    std::vector<Witzapp> ultimo = historial->ObtenerUltimoMensaje(_key);
    // A chat without shown rows keeps the label it already has.
    if (!ultimo.empty()) etiqueta->setText(FormatearTextoUltimoMensaje(ultimo, lang));
}

void WhatsappController::NuevosMensajesUp() {
    for (WitzappItem* item : chatList) {
        if (!item || !EsNuevo(item->keyBBDD)) continue;
        // Each row goes to the very top in turn, so the new chats end up in the reverse of their
        // order in chatList: A and then B leaves B above A.
        item->object().setAsFirstSibling();
        Marcar(*item, true);
    }
}

void WhatsappController::ComprobarMensajesMarcados() {
    for (WitzappItem* item : chatList) {
        if (!item) continue;
        // The read key is tested first, so a chat already opened is not marked again. Both
        // branches move the row up; chats that are neither read nor new keep their place and their
        // mark.
        if (Preferencias::HasKey(MarcaLeida(item->keyBBDD))) {
            item->object().setAsFirstSibling();
            Marcar(*item, false);
        } else if (EsNuevo(item->keyBBDD)) {
            item->object().setAsFirstSibling();
            Marcar(*item, true);
        }
    }
}

// --- Helpers
// -----------------------------------------------------------------------------------

ChatItem* WhatsappController::ScriptDe(const std::string& _key) {
    const Chat* c = ChatDe(_key);
    return c ? &(this->*c->script) : nullptr;
}

eng::Text* WhatsappController::EtiquetaNombre(const std::string& _key) const {
    const Chat* c = ChatDe(_key);
    return c ? this->*c->nombre : nullptr;
}

eng::Text* WhatsappController::EtiquetaUltimo(const std::string& _key) const {
    const Chat* c = ChatDe(_key);
    return c ? this->*c->ultimo : nullptr;
}

// Reading can also write: a missing key is created with 0. A negative value becomes 0, but there
// is no upper limit here, so callers compare the result with the length of the script before using
// it as an index.
int WhatsappController::LeerPaso(const std::string& _key) {
    if (_key.empty()) return 0;
    if (!Preferencias::HasKey(_key)) {
        Preferencias::SetIntAndSave(_key, 0);
        return 0;
    }
    return std::max(0, Preferencias::get().getInt(_key));
}

// The language goes through Indice, as in the list preview, so whatever does not map to INGLES
// shows the Spanish text.
std::string WhatsappController::Texto(const std::string& _es, const std::string& _en) const {
    return LocalizedText::Indice(lang) == LocalizedText::INGLES ? _en : _es;
}

void WhatsappController::Marcar(WitzappItem& _item, bool _marca) {
    Mostrar(_item.marcar_mensajes_img, _marca);
}

// Looked up on first use and then kept. It stays null while there is no shell, or if the shell's
// store is not a DB_Connection, so callers test the result each time and a later call can still
// find it.
DB_Connection* WhatsappController::Historial() {
    // The shell keeps the history for the whole phone; it is this app's own store.
    if (!bbdd && MobileController::controller)
        bbdd = dynamic_cast<DB_Connection*>(MobileController::controller->bbdd);
    return bbdd;
}

}  // namespace zv
