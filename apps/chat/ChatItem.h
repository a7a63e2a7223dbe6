#pragma once

#include <string>
#include <vector>

namespace zv {

/// One of the player's replies at a step of a chat script, in both languages.
struct ChatYoItem {
    std::string es;
    std::string en;
};

/// The contact's answers of a chat script: entry i answers the player's i-th reply.
struct ChatOtroItem {
    std::vector<std::string> es;
    std::vector<std::string> en;
};

/// The script of one chat's final phase: at step i the player picks `primeraOpcion[i]` or
/// `segundaOpcion[i]` and the contact answers `otro[i]` either way. Texts keep their raw
/// backslash-n pairs. Read from the data file "data/chats/<chat key>.xml".
struct ChatItem {
    /// The chat key the script belongs to ("Diana").
    std::string chat;
    /// Preferences keys of the player's and the contact's next step.
    std::string prefTuKey;
    std::string prefOtroKey;
    /// Non-empty: answering in this chat is a warning, and the player stays in it until the
    /// ending is retried.
    std::string prefFin;
    ChatOtroItem otro;
    std::vector<ChatYoItem> primeraOpcion;
    std::vector<ChatYoItem> segundaOpcion;

    /// Why the script could not be read (file and line); empty when it was.
    std::string fallo;

    /// The number of steps.
    int Pasos() const { return static_cast<int>(primeraOpcion.size()); }
    /// False for a script whose file is missing or damaged: it has no steps, and since that is a
    /// fault of the content, answering there must not end the game as a used-up script does.
    bool Legible() const { return fallo.empty(); }

    /// The packaged script of chat `_key`. A missing or damaged file gives a script without
    /// steps that is not Legible(), and the reason, with file and line, in `_error`.
    static ChatItem Cargar(const std::string& _key, std::string& _error);

    /// The same from XML text; `_origen` names it in messages.
    static ChatItem Leer(const std::string& _key, const std::string& _xml,
                         const std::string& _origen, std::string& _error);
};

}  // namespace zv
