#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace zv::chatdb {

/// What the game expects of its packaged chat history: the ids the restart statements rely on,
/// the sixteen messages that arrive when the phone's mobile data is turned on, and the twelve
/// conversations of the chat app.
struct ChatRules {
    static constexpr int kFirstId = 1;
    static constexpr int kLastId = 345;
    static constexpr int kMaxTipo = 3;
    static constexpr int kPictureTipo = 3;

    /// Rows shipped hidden; the game's restart hides exactly these again.
    static constexpr std::array<int, 16> kHiddenIds{35, 36, 37,  38,  39,  40,  41,  42,
                                                    43, 79, 158, 176, 240, 241, 255, 256};

    static constexpr std::array<std::string_view, 12> kChatKeys{
        "Julia", "Papa",   "Daniel", "Alex",  "Angel", "Grupo",
        "David", "Brenda", "Laura",  "Oscar", "Diana", "Jesus"};

    /// The chats the settings app moves to the top with unread marks when the hidden rows arrive.
    static constexpr std::array<std::string_view, 6> kChatsWithHiddenRows{
        "Julia", "Angel", "Daniel", "Oscar", "Diana", "Papa"};

    static bool isChatKey(std::string_view chat) {
        return std::find(kChatKeys.begin(), kChatKeys.end(), chat) != kChatKeys.end();
    }
    static bool isHiddenId(int id) {
        return std::find(kHiddenIds.begin(), kHiddenIds.end(), id) != kHiddenIds.end();
    }
    static bool mayHoldHiddenRows(std::string_view chat) {
        return std::find(kChatsWithHiddenRows.begin(), kChatsWithHiddenRows.end(), chat) !=
               kChatsWithHiddenRows.end();
    }
};

}  // namespace zv::chatdb
