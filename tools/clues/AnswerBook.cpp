/*
 * Keeps answers in a map that load() fills and the lookups search by id; value() reports an
 * unknown id at the place that asked for it, while lineOf() just gives 0.
 */
#include "tools/clues/AnswerBook.h"

#include "tools/answers/AnswersReader.h"

namespace zv::clues {

bool AnswerBook::load(const std::filesystem::path& file, zv::chatdb::Diagnostics& diagnostics) {
    path_ = file;
    const std::size_t before = diagnostics.all().size();
    for (auto& a : zv::answers::AnswersReader::read(file, diagnostics))
        answers_[a.id] = a;
    // Whatever the reader recorded makes this false, yet the answers it returned stay in the map.
    return diagnostics.all().size() == before;
}

const std::string* AnswerBook::value(const std::string& id, Lang lang, zv::chatdb::Diagnostics& d,
                                     const std::filesystem::path& file, int line) const {
    auto it = answers_.find(id);
    if (it == answers_.end()) {
        d.error(file, line, "answer " + id + " is not in " + path_.filename().string());
        return nullptr;
    }
    return lang == Lang::Es ? &it->second.value.es : &it->second.value.en;
}

int AnswerBook::lineOf(const std::string& id) const {
    auto it = answers_.find(id);
    return it == answers_.end() ? 0 : it->second.line;
}

}  // namespace zv::clues
