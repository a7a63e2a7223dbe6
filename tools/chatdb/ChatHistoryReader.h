#pragma once

#include <filesystem>
#include <vector>

#include "tools/chatdb/Diagnostics.h"
#include "tools/chatdb/HistoryRow.h"

namespace zv::chatdb {

/// Reads the chat history source, one <row id chat tipo visible> with <es> and <en> texts per
/// bubble. The texts are kept exactly as written, backslash-n pairs included: the game turns
/// them into line breaks when it shows them.
class ChatHistoryReader {
  public:
    /// Returns every row whose id could be read. Rows the source got wrong are reported to
    /// `diagnostics`; a file that cannot be read or parsed gives no rows.
    static std::vector<HistoryRow> read(const std::filesystem::path& source,
                                        Diagnostics& diagnostics);
};

}  // namespace zv::chatdb
