/*
 * Stores problems in the order they are reported and prints them in that order, leaving out the
 * line number when it is 0.
 */
#include "tools/chatdb/Diagnostics.h"

#include <ostream>

namespace zv::chatdb {

void Diagnostics::error(const std::filesystem::path& file, int line, std::string message) {
    items_.push_back({file.string(), line, std::move(message)});
}

void Diagnostics::print(std::ostream& out) const {
    for (const Diagnostic& d : items_) {
        out << d.file;
        if (d.line > 0) out << ':' << d.line;
        out << ": error: " << d.message << '\n';
    }
}

}  // namespace zv::chatdb
