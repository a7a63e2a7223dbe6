// A media module of a later version than the game's: it answers only for its own version, so
// the game must refuse it as it would an old module left beside a new game.
#include "engine/platform/MediaModuleApi.h"

namespace {
int decodeNothing(const ZvMediaOpen*, const ZvMediaSink*, ZvMediaOutcome*) {
    return ZV_MEDIA_FAILED;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) const ZvMediaModule* zv_media_module(
    uint32_t abi) {
    static const ZvMediaModule table = {ZV_MEDIA_ABI + 1, sizeof(ZvMediaModule), "other",
                                        &decodeNothing};
    return abi == ZV_MEDIA_ABI + 1 ? &table : nullptr;
}
