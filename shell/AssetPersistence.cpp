/*
 * Loads the assets when enabled and saves them when disabled, both through FileOf, so an entry's
 * position in the list decides its file; reordering the list would pair assets with other entries'
 * files.
 */
#include "shell/AssetPersistence.h"

#include "engine/platform/DebugLog.h"
#include "engine/platform/Storage.h"

namespace zv {

std::string AssetPersistence::FileOf(size_t index) const {
    return eng::Storage::pathOf(persisterName + "_" + std::to_string(index) + ".pso");
}

void AssetPersistence::OnEnable() {
    for (size_t i = 0; i < assets.size(); ++i) {
        // A null entry is skipped but still uses up its index, so later entries keep their files.
        if (!assets[i]) continue;
        const std::string file = FileOf(i);
        if (!eng::Storage::fileExists(file)) continue;
        if (auto result = assets[i]->loadFrom(file); !result)
            eng::DebugLog::error("Saved data asset skipped: " + result.error);
    }
}

void AssetPersistence::OnDisable() {
    for (size_t i = 0; i < assets.size(); ++i) {
        if (!assets[i]) continue;
        if (auto result = assets[i]->saveTo(FileOf(i)); !result)
            eng::DebugLog::error("Data asset not saved: " + result.error);
    }
}

}  // namespace zv
