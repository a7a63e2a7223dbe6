#pragma once

#include <optional>
#include <string>

namespace zv::chatdb {

/// One chat bubble of the history source, as the database row it becomes. A field the source
/// got wrong is left empty, so the checks report the real mistake once and nothing derived from it.
struct HistoryRow {
    int id = 0;
    std::string mensajeEs;
    std::string mensajeEn;
    std::optional<std::string> chat;
    std::optional<int> tipo;
    std::optional<int> visible;
    /// Line of the row in the source, for messages.
    int line = 0;
};

}  // namespace zv::chatdb
