#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/platform/DataAsset.h"

namespace zv {

/// Ties the scene's data assets to files of the private folder: entry i of `assets` lives in
/// "<private folder>/<persisterName>_<i>.pso". Each time the component is shown it reads back the
/// entries whose file exists; each time it is hidden it writes every entry. The game's progress
/// never passes through it, and a missing or broken file is logged and skipped.
class AssetPersistence : public eng::BehaviourOf<AssetPersistence> {
  public:
    static constexpr const char* kTypeName = "AssetPersistence";

    std::string persisterName;
    std::vector<eng::DataAsset*> assets;

    /// The file of entry `index`.
    std::string FileOf(size_t index) const;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv
