#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/layout/ComponentRegistry.h"

namespace zv {

/// The game's scenes, built from their layouts: scene 0 the boot screen (layouts/boot.xml),
/// scene 1 the phone (layouts/main.xml). Or, for designers, one layout shown alone as scene 0.
///
/// Scenes are built on the scene loader's worker thread, so the builders only read the component
/// table (filled once here, on the main thread) and build their own detached trees. A layout that
/// is missing or has faults never stops the game: the scene then shows the list of faults, which
/// also goes to the log.
class GameScenes {
  public:
    struct Options {
        /// The first-start language choice made for the player (0 Spanish, 1 English).
        std::optional<int> language;
        /// When set, the only scene is this layout ("home" or "layouts/home.xml").
        std::string layout;
    };

    explicit GameScenes(Options options);

    /// Registers the builders with the scene manager.
    void registerScenes(eng::SceneManager& scenes) const;

    static constexpr int kBootScene = 0;
    static constexpr int kMainScene = 1;
    static constexpr const char* kBootLayout = "layouts/boot.xml";
    static constexpr const char* kMainLayout = "layouts/main.xml";

    /// The asset name for a --layout argument: "home" and "apps/notes" name files of
    /// content/layouts; a name with a folder and ending in .xml is taken as it is.
    static std::string layoutAsset(const std::string& name);

    /// The component table the scenes are built with (also what script calls may reach).
    const eng::ComponentRegistry& registry() const { return *registry_; }

  private:
    // Builders hold the table themselves: a load still running when the game closes (the player
    // quit during the bar) must not outlive what it reads.
    static std::unique_ptr<eng::Scene> build(const eng::ComponentRegistry& registry,
                                             const Options& options, const std::string& layout,
                                             const std::string& sceneName,
                                             eng::LoadProgress& progress, bool alone);

    Options options_;
    std::shared_ptr<eng::ComponentRegistry> registry_;
};

}  // namespace zv
