#pragma once

#include <filesystem>

#include "tools/chatdb/Diagnostics.h"

namespace zv::chatdb {

/// Checks the folder of chat scripts (<Key>.xml, one <ChatItem> per chat): twelve scripts, one
/// per chat key and named after it, every attribute and option text present, and no two scripts
/// sharing a step key: a shared key would make answering in one chat move the other's script.
class ChatScriptCheck {
  public:
    static void check(const std::filesystem::path& folder, Diagnostics& diagnostics);
};

}  // namespace zv::chatdb
