#pragma once

#include <string>

namespace eng {

/// A file name as an SQLite URI that reads the file alone, as it lies on disk: opened immutable,
/// without its journal, log or lock files (a damaged or foreign file is read, never changed).
/// Every byte outside the unreserved set is %-escaped, so any path stays one file name.
std::string readOnlyFileUri(const std::string& path);

}  // namespace eng
