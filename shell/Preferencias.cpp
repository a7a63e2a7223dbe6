/*
 * Each helper asks get() afresh for the store, so installing or removing one takes effect on the
 * next call, while a reference kept from an earlier get() does not follow the change. The writing
 * helpers return the result of the save, not of the set.
 */
#include "shell/Preferencias.h"

#include "engine/backend/Host.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Preferences.h"
#include "shell/KeyTextos.h"
#include "shell/LocalizedText.h"

namespace zv {

namespace {

eng::Preferences* gInstalled = nullptr;

eng::Preferences& SinHost() {
    // A static local is initialised once, on the first call, so the error is logged a single time
    // and later calls share the same memory store.
    static eng::Preferences memory = [] {
        eng::DebugLog::error(
            "Preferencias: no game is running; progress is kept in memory and not saved");
        return eng::Preferences::inMemory();
    }();
    return memory;
}

}  // namespace

eng::Preferences& Preferencias::get() {
    if (gInstalled) return *gInstalled;
    if (eng::Host* host = eng::Host::current()) return host->preferences();
    return SinHost();
}

void Preferencias::install(eng::Preferences* _store) {
    gInstalled = _store;
}

bool Preferencias::SetFlag(const std::string& _key) {
    return SetIntAndSave(_key, 1);
}

bool Preferencias::SetIntAndSave(const std::string& _key, int _valor) {
    eng::Preferences& store = get();
    store.setInt(_key, _valor);
    return store.save();
}

bool Preferencias::HasKey(const std::string& _key) {
    return get().hasKey(_key);
}

int Preferencias::Idioma() {
    return LocalizedText::Indice(get().getInt(KeyTextos::IDIOMA_KEY));
}

}  // namespace zv
