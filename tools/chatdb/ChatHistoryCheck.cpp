/*
 * Compares the rows as read with the limits and lists in ChatRules and reports each mismatch at
 * the line of the row concerned. A Checker lives for one call: it first indexes the rows by id,
 * then looks at each row alone, and finally uses the index to compare the rows of a chat with each
 * other. Fields that are absent are passed over here, because the reader has already reported
 * them.
 */
#include "tools/chatdb/ChatHistoryCheck.h"

#include <map>
#include <string>
#include <type_traits>

#include "tools/chatdb/ChatRules.h"

namespace zv::chatdb {
namespace {

// Lists the items for a message, so the numbers 3 and 7 give "3, 7". Reference and const are
// stripped from the item's type before the test, since a reference type never counts as
// arithmetic.
std::string joined(auto const& items) {
    std::string text;
    for (const auto& item : items) {
        if (!text.empty()) text += ", ";
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(item)>>) {
            text += std::to_string(item);
        } else {
            text += item;
        }
    }
    return text;
}

class Checker {
  public:
    Checker(const std::vector<HistoryRow>& rows, const std::filesystem::path& source,
            const PictureLookup& pictures, Diagnostics& diagnostics)
        : rows_(rows), source_(source), pictures_(pictures), diagnostics_(diagnostics) {}

    void run() {
        // Has to run first: it fills byId_, which checkHiddenAreNewest reads.
        checkIds();
        for (const HistoryRow& row : rows_) {
            checkFields(row);
            checkVisibility(row);
            checkPicture(row);
        }
        checkHiddenAreNewest();
    }

  private:
    void error(int line, const std::string& message) { diagnostics_.error(source_, line, message); }

    void checkIds() {
        for (const HistoryRow& row : rows_) {
            if (row.id < ChatRules::kFirstId || row.id > ChatRules::kLastId) {
                error(row.line, "id " + std::to_string(row.id) + " is outside 1 to 345");
                // An id out of range stays out of the index, so such a row takes no part in the
                // comparison within its chat.
                continue;
            }
            // On a repeated id the index keeps the first row, and the message points back to it.
            const auto [first, inserted] = byId_.emplace(row.id, &row);
            if (!inserted) {
                error(row.line, "id " + std::to_string(row.id) + " is used twice (first at line " +
                                    std::to_string(first->second->line) + ")");
            }
        }
        // A missing id is reported at the row just before the gap, where it should be written.
        int lineBefore = 0;
        for (int id = ChatRules::kFirstId; id <= ChatRules::kLastId; ++id) {
            const auto found = byId_.find(id);
            if (found != byId_.end()) {
                lineBefore = found->second->line;
                continue;
            }
            // Stretches the gap to its last missing id so that it gives a single message: with 10,
            // 11 and 12 absent, `last` ends at 12, the text reads "ids 10 to 12 are missing", and
            // the loop goes on at 13.
            int last = id;
            while (last < ChatRules::kLastId && !byId_.contains(last + 1))
                ++last;
            const std::string what = last == id ? "id " + std::to_string(id) + " is missing"
                                                : "ids " + std::to_string(id) + " to " +
                                                      std::to_string(last) + " are missing";
            // `lineBefore` belongs to the row with the preceding id, wherever that stands in the
            // source. It is still 0 when the gap starts at the first id, and then the hint is left
            // out.
            error(lineBefore, what + (lineBefore > 0 ? " (expected after this row)" : ""));
            id = last;
        }
    }

    void checkFields(const HistoryRow& row) {
        const std::string name = "row " + std::to_string(row.id);
        if (row.tipo && (*row.tipo < 0 || *row.tipo > ChatRules::kMaxTipo)) {
            error(row.line, name + " has tipo " + std::to_string(*row.tipo) +
                                "; tipo is 0 received, 1 sent, 2 date or 3 picture");
        }
        if (row.chat && !ChatRules::isChatKey(*row.chat)) {
            error(row.line, name + " belongs to unknown chat \"" + *row.chat +
                                "\"; the chats are " + joined(ChatRules::kChatKeys));
        }
        if (row.visible && *row.visible != 0 && *row.visible != 1) {
            error(row.line, name + " has visible " + std::to_string(*row.visible) +
                                "; visible is 1 shown or 0 hidden");
        }
    }

    // Checks both directions: an id on the hidden list must be hidden, and an id off it must be
    // shown. The chat is tested separately, so one row can get an error for its id and another for
    // its chat.
    void checkVisibility(const HistoryRow& row) {
        // Other values were reported by checkFields and say nothing about whether the row is
        // hidden.
        if (!row.visible || (*row.visible != 0 && *row.visible != 1)) return;
        const bool hidden = *row.visible == 0;
        const bool shouldHide = ChatRules::isHiddenId(row.id);
        const std::string name = "row " + std::to_string(row.id);
        if (shouldHide && !hidden) {
            error(row.line, name + " must be hidden (visible 0): it arrives with mobile data");
        } else if (!shouldHide && hidden) {
            error(row.line, name + " is hidden (visible 0) but only rows " +
                                joined(ChatRules::kHiddenIds) + " are");
        }
        if (hidden && row.chat && ChatRules::isChatKey(*row.chat) &&
            !ChatRules::mayHoldHiddenRows(*row.chat)) {
            error(row.line, name + " is hidden in chat " + *row.chat + ", but only " +
                                joined(ChatRules::kChatsWithHiddenRows) +
                                " receive messages with mobile data");
        }
    }

    void checkPicture(const HistoryRow& row) {
        // An absent tipo compares unequal to the picture kind, so such a row leaves here too.
        if (row.tipo != ChatRules::kPictureTipo) return;
        for (const std::string* text : {&row.mensajeEs, &row.mensajeEn}) {
            if (text->empty()) continue;  // already reported as an empty text
            // When both languages name the same picture, one lookup is enough and a problem is not
            // reported twice.
            if (text == &row.mensajeEn && *text == row.mensajeEs) break;
            // In a picture row the texts tell which picture to show; an empty result means the
            // lookup has no complaint.
            const std::string problem = pictures_.problemWith(*text);
            if (!problem.empty()) error(row.line, "row " + std::to_string(row.id) + ": " + problem);
        }
    }

    // The mobile-data reveal appends the hidden rows to their chats: a shown row after a hidden
    // one would be read before the message it answers.
    void checkHiddenAreNewest() {
        std::map<std::string, const HistoryRow*> firstHidden;
        // The index runs in ascending id order and emplace keeps the first entry, so each chat
        // ends up with its lowest hidden id.
        for (const auto& [id, row] : byId_) {
            if (row->chat && row->visible == 0) firstHidden.emplace(*row->chat, row);
        }
        for (const auto& [id, row] : byId_) {
            if (!row->chat || row->visible != 1) continue;
            const auto hidden = firstHidden.find(*row->chat);
            // Only shown rows above the chat's lowest hidden id are wrong: with 300 hidden, a
            // shown 290 passes and a shown 310 is reported.
            if (hidden == firstHidden.end() || hidden->second->id > id) continue;
            error(row->line, "row " + std::to_string(id) + " of chat " + *row->chat +
                                 " is shown but comes after its hidden row " +
                                 std::to_string(hidden->second->id) + " (line " +
                                 std::to_string(hidden->second->line) +
                                 "); a chat's hidden rows must be its newest");
        }
    }

    // These are references to the caller's objects, so a Checker must not outlive the check call
    // that makes it.
    const std::vector<HistoryRow>& rows_;
    const std::filesystem::path& source_;
    const PictureLookup& pictures_;
    Diagnostics& diagnostics_;
    // Points into rows_, with one row for each id in range. The ordering by id is what
    // checkHiddenAreNewest depends on.
    std::map<int, const HistoryRow*> byId_;
};

}  // namespace

void ChatHistoryCheck::check(const std::vector<HistoryRow>& rows,
                             const std::filesystem::path& source, const PictureLookup& pictures,
                             Diagnostics& diagnostics) {
    Checker(rows, source, pictures, diagnostics).run();
}

}  // namespace zv::chatdb
