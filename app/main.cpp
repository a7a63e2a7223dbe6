// The game binary: reads the command line, wires the host (window or offscreen), registers the
// game's scenes and starts the boot scene; with --script a driver plays the game from a script.

#include <SDL_main.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameCommands.h"
#include "app/GameScenes.h"
#include "engine/backend/Host.h"
#include "engine/driver/AutomationDriver.h"
#include "engine/platform/Assets.h"
#include "engine/platform/CameraFeed.h"
#include "engine/platform/Storage.h"

// On Android SDL_main.h renames main() to SDL_main(), which the activity calls in the loaded
// libmain.so. The desktop build of that library (ZV_MAIN_LIBRARY) does the same rename, so the
// library exports the very entry point a phone calls.
#if defined(ZV_MAIN_LIBRARY) && !defined(main)
#define main SDL_main
#endif

namespace {

// Plays the script line by line: the game's own commands first, everything else through the
// driver. Gives the number of commands that failed.
int playScript(eng::Host& host, const zv::GameScenes& scenes, std::istream& script) {
    auto frame = [&host] { return host.step(); };
    eng::AutomationDriver driver(
        eng::AutomationDriver::Parts{host.engine(), host.ui(), host.events(), host.preferences(),
                                     frame, host.backend().renderer()},
        std::cout);
    zv::GameCommands game(host.engine(), scenes.registry(), frame, std::cout);
    std::string line;
    while (std::getline(script, line)) {
        if (game.handles(line)) continue;
        if (!driver.runLine(line)) break;
    }
    return driver.failures() + game.failures();
}

}  // namespace

int main(int argc, char** argv) {
    const zv::CommandLine options =
        zv::CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::fprintf(stderr, "zorvik2: %s\nTry 'zorvik2 --help' for the list of options.\n",
                     options.error.c_str());
        return 2;
    }
    if (options.help) {
        std::fputs(zv::CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::puts(zv::CommandLine::versionText());
        return 0;
    }

    eng::Storage::setApplication("Zorvik", "Zorvik 2");
    eng::Assets::setPackageName("zorvik2");
    if (!options.cameraFile.empty())
        eng::CameraFeed::useFileCamera(options.cameraFile, options.cameraRotation,
                                       options.cameraMirrored);
    eng::Host host(eng::Host::Options{options.offscreen, options.width, options.height,
                                      options.dataDir, options.simulateGyro, options.realClock});
    if (!host.ok()) {
        std::fprintf(stderr, "zorvik2: no screen to draw on (try --offscreen)\n");
        return 1;
    }

    zv::GameScenes::Options sceneOptions;
    if (options.lang == "es") sceneOptions.language = 0;
    if (options.lang == "en") sceneOptions.language = 1;
    sceneOptions.layout = options.layout;
    const zv::GameScenes scenes(sceneOptions);
    scenes.registerScenes(host.engine().scenes());
    host.engine().scenes().loadScene(zv::GameScenes::kBootScene);

    if (options.script.empty()) return host.run();
    // Offscreen on the fixed clock nobody looks between a script's screenshots: frames are drawn
    // only for them. On the real clock every frame is drawn, as a player's phone draws it.
    if (options.offscreen && !options.realClock) host.ui().setDrawOnDemand(true);

    int failures = 0;
    if (options.script == "-") {
        failures = playScript(host, scenes, std::cin);
    } else {
        std::ifstream file(options.script);
        if (!file) {
            std::fprintf(stderr, "zorvik2: cannot read the script %s\n", options.script.c_str());
            return 2;
        }
        failures = playScript(host, scenes, file);
    }
    // A window stays open for the player once its script is done.
    if (!options.offscreen && !host.engine().quitRequested()) host.run();
    return failures == 0 ? 0 : 1;
}
