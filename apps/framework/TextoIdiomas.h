#pragma once

#include <string>

#include "engine/platform/RecordFields.h"
#include "shell/LocalizedText.h"

namespace zv {

/// A text of an authored data record in both languages, written in the data file as an element
/// with two attributes: `<distancia es="5,2 km" en="5.2 km"/>`. Read like the text tables: any
/// language index but 1 reads the Spanish text.
struct TextoIdiomas {
    std::string es;
    std::string en;

    const std::string& operator[](int _lang) const {
        return LocalizedText::Indice(_lang) == LocalizedText::INGLES ? en : es;
    }

    static void describe(eng::RecordFields<TextoIdiomas>& f) {
        f.field("es", &TextoIdiomas::es);
        f.field("en", &TextoIdiomas::en);
    }
};

}  // namespace zv
