/*
 * Builds an SQLite "file:" URI from a path, one byte at a time.
 */
#include "engine/platform/SqliteUri.h"

namespace eng {

std::string readOnlyFileUri(const std::string& path) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '/' || c == '-' || c == '_' || c == '.' ||
                           c == '~';
        if (plain) {
            uri.push_back(static_cast<char>(c));
        } else {
            // Each half of the byte gives one hex digit, so a space (0x20) becomes %20. An
            // unescaped '?' or '#' would end the file name early.
            uri.push_back('%');
            uri.push_back(hex[c >> 4]);
            uri.push_back(hex[c & 15]);
        }
    }
    return uri + "?immutable=1";
}

}  // namespace eng
