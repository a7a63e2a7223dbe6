#pragma once

#include <filesystem>
#include <vector>

#include "tools/answers/Answer.h"
#include "tools/chatdb/Diagnostics.h"

namespace zv::answers {

/// Reads content/answers.xml and checks it: ids usable as C++ names and unique, both languages
/// of every text present, and every solution text spelling out its answer exactly, so the clue
/// panel can never give away a different password than the lock accepts.
class AnswersReader {
  public:
    static std::vector<Answer> read(const std::filesystem::path& source,
                                    zv::chatdb::Diagnostics& diagnostics);

    /// Whether `id` is an upper snake case name ("GALERIA", "MAPAS_2").
    static bool isConstantName(const std::string& id);
};

}  // namespace zv::answers
