#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tools/answers/Answer.h"
#include "tools/chatdb/Diagnostics.h"

namespace zv::clues {

/// The two languages of the game, in the order of the game's LocalizedText.
enum class Lang { Es, En };
inline const char* code(Lang l) {
    return l == Lang::Es ? "es" : "en";
}
inline constexpr Lang kLanguages[] = {Lang::Es, Lang::En};

/// The answers of content/answers.xml by id, so that every picture and every check reads the
/// value the lock compares with.
class AnswerBook {
  public:
    /// Reads and checks the answers file (its own faults are recorded in `diagnostics`).
    bool load(const std::filesystem::path& file, zv::chatdb::Diagnostics& diagnostics);

    /// The answer `id` in `lang`, or null (and an error at `file`:`line`, where the answer was
    /// asked for) when answers.xml has no such answer.
    const std::string* value(const std::string& id, Lang lang, zv::chatdb::Diagnostics& d,
                             const std::filesystem::path& file, int line) const;

    const std::filesystem::path& path() const { return path_; }
    /// The line of the answer in answers.xml, for messages that point the writer at it.
    int lineOf(const std::string& id) const;

  private:
    std::filesystem::path path_;
    std::map<std::string, zv::answers::Answer> answers_;
};

}  // namespace zv::clues
