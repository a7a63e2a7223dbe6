#pragma once

#include <string>

namespace eng {
class Preferences;
}

namespace zv {

/// The game's one way to the saved progress: the preferences store of the running game.
///
/// Every screen reads and writes its keys through here, so tests and tools can put a store of
/// their own in place of the host's. Progress flags are integer 1 and only their presence is
/// tested; each write is saved at once, so a flag survives the app being killed right after.
class Preferencias {
  public:
    /// The store in use: the installed one, else the running host's. Without either (a tool
    /// with no host) a store in memory is used, so nothing crashes, and a line is logged once.
    static eng::Preferences& get();

    /// Uses `_store` instead of the host's until install(nullptr). The caller keeps ownership.
    static void install(eng::Preferences* _store);

    /// Stores the flag `_key` (integer 1) and saves. True when the flag is on disk.
    static bool SetFlag(const std::string& _key);

    /// Stores the integer `_valor` under `_key` and saves. True when it is on disk.
    static bool SetIntAndSave(const std::string& _key, int _valor);

    /// True when `_key` holds a value (flags are tested only this way).
    static bool HasKey(const std::string& _key);

    /// The stored language index: 0 when absent, and 0 for anything but 0 or 1.
    static int Idioma();

    Preferencias() = delete;
};

}  // namespace zv
