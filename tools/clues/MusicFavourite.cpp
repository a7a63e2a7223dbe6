/*
 * Checks in each language that the song titled like answer BOXTOBOX has more stars than the others
 * on its album. The song list is built anew per language, because titles, albums and stars are all
 * read from that language's attributes. The favourite is then found by title and compared with its
 * album.
 */
#include "tools/clues/MusicFavourite.h"

#include <cctype>
#include <vector>

namespace zv::clues {

namespace {

constexpr const char* kData = "data/music/songs.xml";

// Works byte by byte, so in the default C locale the accented letters of UTF-8 text keep their
// case.
std::string lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

struct Song {
    std::string album, title;
    // Also 0 when the attribute is missing or no number, as as_int() then returns its default.
    int stars = 0;
    int line = 0;  // of its stars
};

}  // namespace

void MusicFavourite::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().document_element();
    for (Lang lang : kLanguages) {
        std::vector<Song> songs;
        for (pugi::xml_node s : root.children("MusicaItem"))
            songs.push_back({s.child("album").attribute(code(lang)).value(),
                             s.child("titulo").attribute(code(lang)).value(),
                             s.child("estrellas").attribute(code(lang)).as_int(),
                             source.lineOf(s.child("estrellas"))});
        const std::string* answer =
            context.answer("BOXTOBOX", lang, source.path(), source.lineOf(root));
        if (!answer) continue;
        // Points into songs, which must not grow while this is in use. If several titles match,
        // the last one wins.
        const Song* favourite = nullptr;
        for (const Song& s : songs)
            if (lower(s.title) == lower(*answer)) favourite = &s;
        if (!favourite) {
            context.error(source.path(), source.lineOf(root),
                          std::string("no song is titled like answer BOXTOBOX (") + code(lang) +
                              ", " + *answer + ")");
            continue;
        }
        // The address tells the favourite from a namesake. Albums must match exactly, case
        // included, and a tie is an error: 5 against 5 is reported, 4 against 5 is not.
        for (const Song& s : songs)
            if (&s != favourite && s.album == favourite->album && s.stars >= favourite->stars)
                context.error(source.path(), s.line,
                              "\"" + s.title + "\" has " + std::to_string(s.stars) + " stars (" +
                                  code(lang) + "), as many as or more than \"" + favourite->title +
                                  "\", the favourite of «" + favourite->album +
                                  "» (answer BOXTOBOX)");
    }
}

}  // namespace zv::clues
