// The layout loader with every component type of the game: any text gives a tree or a list of
// faults, never a crash. Includes resolve to nothing (a fuzzed name cannot reach a real file).
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/GameComponents.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"

namespace {
const eng::ComponentRegistry& Registry() {
    static eng::ComponentRegistry* registry = [] {
        // Faults of a fuzzed layout are expected by the million: keep the log quiet.
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
        auto* r = new eng::ComponentRegistry();
        eng::registerEngineWidgets(*r);
        zv::registerGameComponents(*r);
        return r;
    }();
    return *registry;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const eng::LayoutLoader loader(Registry(),
                                   [](const std::string&) { return std::optional<std::string>(); });
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::LayoutResult result = loader.loadText(text, "fuzz.xml");
    (void)result.errors.report();
    return 0;
}
