/*
 * Reads, writes and tidies clipboard text, going to SDL while its video part runs and otherwise to
 * a string held by the process. That choice is made anew on every call, so text stored on one side
 * does not show up on the other after a switch. Reading cuts long text, while the one-line
 * clean-up is a separate step that the caller applies to whatever text it has.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include <cstring>

#include "engine/ui/text/Utf8.h"

namespace eng {

namespace {

// Without a window SDL has no clipboard to offer (it needs its video part running).
std::string& ownClipboard() {
    static std::string text;
    return text;
}

bool sdlClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

std::string cutBetweenLetters(const char* text) {
    std::size_t n = strnlen(text, Clipboard::kMostRead + 1);
    if (n > Clipboard::kMostRead) {
        n = Clipboard::kMostRead;
        // text[n] is the first byte left out; while it is a continuation byte the cut would split
        // a letter. A three-byte letter starting at 4095 moves n from 4096 back to 4095, dropping
        // it whole.
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    }
    return std::string(text, n);
}

enum class Kind { Keep, Space, Break, Drop };

Kind kindOf(char32_t c) {
    if (c == U'\n' || c == U'\r' || c == U'\t' || c == 0x0B || c == 0x0C || c == 0x85 ||
        c == 0x2028 || c == 0x2029)
        return Kind::Break;
    // Must come after the break test: tab, line feed and 0x85 also lie in these ranges and would
    // be dropped, joining the words around them.
    if (c < 0x20 || (c >= 0x7F && c < 0xA0)) return Kind::Drop;
    if (c == 0xA0 || c == 0x202F) return Kind::Space;
    // Zero-width spaces and joiners' neighbours that carry no letter, direction marks, the
    // byte-order mark a copied web page may bring.
    if ((c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || c == 0x2060 || c == 0xFEFF)
        return Kind::Drop;
    return Kind::Keep;
}

}  // namespace

bool Clipboard::hasText() {
    if (!sdlClipboard()) return !ownClipboard().empty();
    return SDL_HasClipboardText() == SDL_TRUE;
}

std::string Clipboard::text() {
    if (!sdlClipboard()) return cutBetweenLetters(ownClipboard().c_str());
    char* clip = SDL_GetClipboardText();
    if (!clip) return {};
    std::string text = cutBetweenLetters(clip);
    SDL_free(clip);
    return text;
}

void Clipboard::setText(const std::string& utf8) {
    if (!sdlClipboard()) {
        ownClipboard() = utf8;
        return;
    }
    SDL_SetClipboardText(utf8.c_str());
}

std::string Clipboard::forOneLine(std::string_view utf8) {
    std::string wellFormed;
    utf8::appendSanitized(wellFormed, utf8);
    std::string out;
    out.reserve(wellFormed.size());
    bool pendingBreak = false;
    for (std::size_t pos = 0; pos < wellFormed.size();) {
        const std::size_t step = utf8::next(wellFormed, pos) - pos;
        const char32_t c = utf8::codePoint(wellFormed, pos);
        switch (kindOf(c)) {
            case Kind::Break:
                // Only remembered here, and written once a kept character follows: "a\r\n\tb"
                // gives "a b", and a trailing break leaves nothing.
                pendingBreak = true;
                break;
            case Kind::Drop:
                break;
            case Kind::Space:
            case Kind::Keep:
                // Lines of a copied paragraph meet at one space; a break at either end vanishes.
                if (pendingBreak && !out.empty() && out.back() != ' ') out += ' ';
                pendingBreak = false;
                if (kindOf(c) == Kind::Space)
                    out += ' ';
                else
                    out.append(wellFormed, pos, step);
                break;
        }
        pos += step;
    }
    return out;
}

}  // namespace eng
