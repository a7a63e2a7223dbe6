/*
 * Keeps a process-wide list of reference fields and runs, on a copied component, the remappers
 * that fit its concrete type. The first copy of a type asks each entry whether it applies; later
 * copies reuse the stored indices until another declaration is added.
 */
#include "engine/core/DeclaredReferences.h"

#include <deque>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Component.h"

namespace eng {

namespace {

struct Entry {
    DeclaredReferences::Applies applies;
    DeclaredReferences::Remap remap;
};

struct Table {
    std::mutex mutex;
    std::unordered_set<std::string> keys;
    // A deque: entries keep their place as more are declared.
    std::deque<Entry> entries;
    // Per concrete type, the entries that apply: found once, by asking each entry.
    std::unordered_map<std::type_index, std::vector<size_t>> byType;
};

Table& table() {
    static Table t;
    return t;
}

}  // namespace

void DeclaredReferences::declare(const std::string& key, Applies applies, Remap remap) {
    Table& t = table();
    std::lock_guard lock(t.mutex);
    if (!t.keys.insert(key).second) return;
    t.entries.push_back({std::move(applies), std::move(remap)});
    // A type already asked may have the new field too, so the stored answers are dropped and found
    // again.
    t.byType.clear();
}

void DeclaredReferences::remap(Component& copy, const CloneMap& map) {
    Table& t = table();
    std::vector<const Entry*> found;
    {
        std::lock_guard lock(t.mutex);
        auto [it, fresh] = t.byType.try_emplace(std::type_index(typeid(copy)));
        if (fresh)
            for (size_t i = 0; i < t.entries.size(); ++i)
                if (t.entries[i].applies(copy)) it->second.push_back(i);
        for (size_t i : it->second)
            found.push_back(&t.entries[i]);
    }
    // The lock is released by now, so a remapper may itself reach declare or remap without
    // deadlocking on the non-recursive mutex.
    for (const Entry* e : found)
        e->remap(copy, map);
}

}  // namespace eng
