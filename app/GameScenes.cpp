#include "app/GameScenes.h"

#include <atomic>

#include "app/GameComponents.h"
#include "engine/core/Scene.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/TextJoin.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PictureWarmup.h"
#include "engine/ui/Text.h"
#include "shell/LanguageScene.h"

namespace zv {

namespace {

// The phone's screen is drawn for this size and scaled to the device.
const eng::Vec2 kReference{1080, 1920};

void fill(eng::Object& o) {
    o.rect().setAnchors({0, 0}, {1, 1});
    o.rect().setSizeDelta({0, 0});
    o.rect().setAnchoredPosition({0, 0});
}

// What a player sees instead of the phone when its content cannot be read: the faults, in both
// languages' heading, on a plain screen. The game goes on running (and can be closed) normally.
std::unique_ptr<eng::Scene> errorScene(const std::string& sceneName, const std::string& details) {
    auto scene = std::make_unique<eng::Scene>(sceneName);
    eng::Object& screen = scene->root().createChild("PantallaError");
    fill(screen);
    screen.addComponent<eng::Canvas>();
    screen.addComponent<eng::CanvasScaler>().setReferenceResolution(kReference);
    screen.addComponent<eng::Image>().setColor(eng::Color{20, 18, 51, 255});

    eng::Object& title = screen.createChild("Titulo");
    title.rect().setAnchors({0, 1}, {1, 1});
    title.rect().setPivot({0.5f, 1});
    title.rect().setAnchoredPosition({0, -160});
    title.rect().setSizeDelta({-160, 200});
    auto& t = title.addComponent<eng::Text>();
    t.setText("<b>No se puede abrir el teléfono\nThe phone cannot be opened</b>");
    t.setFontSize(56);
    t.setColor(eng::Color{255, 255, 255, 255});

    eng::Object& body = screen.createChild("Detalles");
    fill(body);
    body.rect().setOffsetMin({80, 80});
    body.rect().setOffsetMax({-80, -400});
    auto& d = body.addComponent<eng::Text>();
    // Paths and messages are shown as written: no markup in them may vanish.
    d.setRichText(false);
    d.setText(details);
    d.setFontSize(32);
    d.setColor(eng::Color{232, 230, 240, 255});
    return scene;
}

}  // namespace

GameScenes::GameScenes(Options options)
    : options_(std::move(options)), registry_(std::make_shared<eng::ComponentRegistry>()) {
    eng::registerEngineWidgets(*registry_);
    registerGameComponents(*registry_);
}

std::string GameScenes::layoutAsset(const std::string& name) {
    std::string asset = name;
    if (asset.rfind("layouts/", 0) != 0) asset = "layouts/" + asset;
    if (asset.size() < 4 || asset.compare(asset.size() - 4, 4, ".xml") != 0) asset += ".xml";
    return asset;
}

void GameScenes::registerScenes(eng::SceneManager& scenes) const {
    std::shared_ptr<const eng::ComponentRegistry> registry = registry_;
    const Options options = options_;
    if (!options.layout.empty()) {
        const std::string asset = layoutAsset(options.layout);
        scenes.registerScene(kBootScene, [registry, options, asset](eng::LoadProgress& p) {
            return build(*registry, options, asset, "Layout", p, true);
        });
        return;
    }
    scenes.registerScene(kBootScene, [registry, options](eng::LoadProgress& p) {
        return build(*registry, options, kBootLayout, "Arranque", p, false);
    });
    scenes.registerScene(kMainScene, [registry, options](eng::LoadProgress& p) {
        return build(*registry, options, kMainLayout, "Movil", p, false);
    });
}

std::unique_ptr<eng::Scene> GameScenes::build(const eng::ComponentRegistry& registry,
                                              const Options& options, const std::string& layout,
                                              const std::string& sceneName,
                                              eng::LoadProgress& progress, bool alone) {
    if (!eng::Assets::exists(layout)) {
        const std::string why =
            eng::joinText({"The game's content is missing: ", layout, " is not in ",
                           eng::Assets::root(), "\nReinstall the game to get it back."});
        eng::DebugLog::error(why);
        return errorScene(sceneName, why);
    }

    // Progress follows the files read: every include read so far announces one more file, so
    // the bar only ever moves forward and reaches its end with the last file.
    std::atomic<int> read{0};
    std::atomic<int> expected{1};
    eng::LayoutLoader loader(registry, [&](const std::string& name) {
        std::optional<std::string> text = eng::LayoutLoader::readAsset(name);
        if (text) {
            size_t at = 0;
            while ((at = text->find("<include", at)) != std::string::npos) {
                ++expected;
                at += 8;
            }
        }
        ++read;
        progress.report(0.95f * static_cast<float>(read) / static_cast<float>(expected));
        return text;
    });
    eng::LayoutResult result = loader.load(layout);
    if (!result.ok()) {
        const std::string report = result.errors.report();
        eng::DebugLog::error(eng::joinText({"The layout ", layout, " cannot be built:\n", report}));
        return errorScene(sceneName, eng::joinText({layout, " cannot be built:\n\n", report}));
    }
    // An app screen that cannot be built stays closed; the rest of the phone plays on.
    if (!result.partFaults.empty())
        eng::DebugLog::error(
            eng::joinText({"In ", layout, ", these screens cannot be built and stay closed:\n",
                           result.partFaults.report()}));

    if (!alone && layout == kBootLayout && options.language)
        if (auto* boot = result.root->getComponentInChildren<LanguageScene>(true))
            boot->eleccionAutomatica = options.language;

    // What shows first is decoded here, on the loading thread; hidden screens wait until shown.
    eng::decodeShownPictures(*result.root);

    auto scene = std::make_unique<eng::Scene>(sceneName);
    if (alone) {
        // A panel or an app screen shown alone: it may be hidden in its file, and it needs a
        // canvas of its own when it is not a screen.
        result.root->setActive(true);
        if (!result.root->getComponent<eng::Canvas>()) {
            eng::Object& holder = scene->root().createChild("Canvas");
            fill(holder);
            holder.addComponent<eng::Canvas>();
            holder.addComponent<eng::CanvasScaler>().setReferenceResolution(kReference);
            holder.addChild(std::move(result.root));
            progress.report(1);
            return scene;
        }
    }
    scene->root().addChild(std::move(result.root));
    progress.report(1);
    return scene;
}

}  // namespace zv
