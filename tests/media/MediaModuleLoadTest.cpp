// What a window's frames do while a media module loads on a decoding thread: the load holds the
// system's library loader, and a frame that needs it too (a GL driver compiling a shader with a
// JIT asks it) would wait for the whole load. The frames draw nothing and keep the last one on
// screen instead; a screenshot asked for meanwhile is drawn; once loaded, frames draw again. A
// clip closed during the load does not wait for it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "engine/core/FrameDirty.h"
#include "engine/platform/MediaDecoder.h"
#include "engine/platform/MediaModule.h"
#include "tests/ui/UiFixture.h"

namespace {

// Draws a frame in which something changed (or a screenshot's): whether it was drawn.
bool Dibuja(zvtest::UiFixture& ui, bool captura) {
    eng::FrameDirty::mark();
    if (captura) ui.ui.forceRedraw();
    ui.frame();
    return ui.ui.drewLastFrame();
}

// Plays the frames around a slow load and ends the process, saying what they did.
[[noreturn]] void FramesAroundASlowLoad() {
    ::setenv("ZV_MEDIA_MODULE", "libzv_media_slow.so", 1);
    zvtest::UiFixture ui;
    const bool antes = Dibuja(ui, false);
    eng::MediaDecoder::Options o;
    o.url = "nothing.webm";
    eng::MediaDecoder decoder(o);
    for (int i = 0; i < 400 && !eng::MediaModule::loading(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const bool cargando = eng::MediaModule::loading();
    const bool retenido = !Dibuja(ui, false) && !Dibuja(ui, false);
    const bool captura = Dibuja(ui, true);
    // A clip closed while the module loads goes at once: its worker stops waiting for the load.
    auto otro = std::make_unique<eng::MediaDecoder>(o);
    otro.reset();
    const bool sinEsperar = eng::MediaModule::loading();
    int w = 0, h = 0;
    decoder.pictureSize(true, w, h);  // the load and the source's failure are over
    const bool despues = Dibuja(ui, false);
    std::fprintf(stderr, "before=%d loading=%d held=%d shot=%d gone=%d after=%d\n", antes, cargando,
                 retenido, captura, sinEsperar, despues);
    std::fflush(stderr);
    // No teardown: the process ends here, its decoder's worker with it.
    std::_Exit(0);
}

// In a process of its own: a module loads once a process, and this one is slow on purpose.
TEST(MediaModuleLoad, FramesAreHeldWhileItLoadsAndAClipClosedMeanwhileGoesAtOnce) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(FramesAroundASlowLoad(), ::testing::ExitedWithCode(0),
                "before=1 loading=1 held=1 shot=1 gone=1 after=1");
}

}  // namespace
