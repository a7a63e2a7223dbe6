#pragma once

#include <filesystem>
#include <vector>

#include "tools/chatdb/Diagnostics.h"
#include "tools/chatdb/HistoryRow.h"
#include "tools/chatdb/PictureLookup.h"

namespace zv::chatdb {

/// Checks the chat history against what the game relies on: ids 1 to 345 each once (the restart
/// deletes every row above 345), exactly the sixteen hidden rows that mobile data reveals, all of
/// them the newest rows of the six chats that get unread marks, known chats and bubble kinds,
/// and an existing picture for every picture bubble.
class ChatHistoryCheck {
  public:
    /// Reports every problem of `rows` (read from `source`) to `diagnostics`.
    static void check(const std::vector<HistoryRow>& rows, const std::filesystem::path& source,
                      const PictureLookup& pictures, Diagnostics& diagnostics);
};

}  // namespace zv::chatdb
