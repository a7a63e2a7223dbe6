#pragma once

#include <string>

#include "engine/platform/RecordFields.h"

namespace zv {

/// A text of a note record in both languages.
struct TextoNota {
    std::string es;
    std::string en;

    const std::string& operator[](int _lang) const { return _lang == 1 ? en : es; }

    static void describe(eng::RecordFields<TextoNota>& f) {
        f.field("es", &TextoNota::es);
        f.field("en", &TextoNota::en);
    }
};

/// One note of the notes list, as authored in "data/notes/notes.xml": the time it was last
/// written, its title, and whether it opens.
struct NoteItem {
    static constexpr const char* xmlName = "NoteItem";

    std::string hora;
    TextoNota texto;
    bool esClikable = true;

    static void describe(eng::RecordFields<NoteItem>& f) {
        f.field("hora", &NoteItem::hora);
        f.field("texto", &NoteItem::texto);
        f.field("esClikable", &NoteItem::esClikable);
    }
};

}  // namespace zv
