// A media module that takes a second to load, as FFmpeg's libraries may on a busy phone, and
// then plays nothing: what the frames do while a module loads.
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/platform/MediaModuleApi.h"

namespace {
int refuse(const ZvMediaOpen*, const ZvMediaSink*, ZvMediaOutcome* outcome) {
    std::snprintf(outcome->error, sizeof outcome->error, "a module that plays nothing");
    return ZV_MEDIA_FAILED;
}
}  // namespace

extern "C" __attribute__((visibility("default"))) const ZvMediaModule* zv_media_module(
    uint32_t abi) {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    static const ZvMediaModule table = {ZV_MEDIA_ABI, sizeof(ZvMediaModule), "slow", &refuse};
    return abi == ZV_MEDIA_ABI ? &table : nullptr;
}
