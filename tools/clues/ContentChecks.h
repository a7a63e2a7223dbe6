#pragma once

#include <memory>
#include <vector>

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// Every check of content against answers.xml, in the order they run. Adding a check for an
/// app's data file is one line in ContentChecks.cpp (see docs/ARCHITECTURE.md).
std::vector<std::unique_ptr<ContentCheck>> allContentChecks();

}  // namespace zv::clues
