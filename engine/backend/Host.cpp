#include "engine/backend/Host.h"

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/backend/sdl/SdlWindowBackend.h"
#include "engine/core/FrameDirty.h"
#include "engine/platform/AllocatorTuning.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Audio.h"
#include "engine/platform/AudioClip.h"
#include "engine/platform/CameraFeed.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/Gyroscope.h"
#include "engine/platform/Keyboard.h"
#include "engine/platform/RenderTexture.h"
#include "engine/platform/Storage.h"
#include "engine/render/Picture.h"
#include "engine/render3d/Camera3D.h"
#include "engine/render3d/Layer3D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/text/TextServices.h"

namespace eng {

namespace {
Host* gHost = nullptr;

// The system is short of memory: the pictures and the texts' drawings that are not on screen go
// now, whatever the budgets allow (they are read and drawn again when shown).
void releaseUnseen() {
    PictureCache& pictures = PictureCache::instance();
    const size_t budget = pictures.budget();
    pictures.setBudget(0);
    pictures.trim(1);
    pictures.setBudget(budget);
    Text::releaseUnseenTextures(pictures.frame(), 0);
}
}  // namespace

// Camera feeds take the picture due in this frame before the screen is drawn; long sounds no
// longer heard give their samples back.
class Host::MediaFrames : public FrameSystem {
  public:
    void render(Scene&) override {
        if (Engine* e = Engine::current()) {
            CameraFeed::updateAll(e->time().time(), e->time().deterministic());
            AudioClip::releaseLongSilent(e->time().time());
        }
    }
};

Host* Host::current() {
    return gHost;
}

Host::Host(const Options& options) : prefs_(Preferences::inMemory()) {
    gHost = this;
    tuneAllocatorForLargeBlocks();
    SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER);
    IMG_Init(IMG_INIT_PNG);
    if (!options.dataDir.empty()) {
        if (!Storage::setFolder(options.dataDir))
            DebugLog::errorf("The data folder %s cannot be used; progress will not be kept",
                             options.dataDir.c_str());
    }
    prefs_ = Preferences::open(Storage::folder());
    Audio::init();
    Gyroscope::setSimulated(options.simulateGyro);
    if (options.offscreen) {
        Device::setRecordOnly(true);
        auto b = std::make_unique<OffscreenBackend>(options.width > 0 ? options.width : 1080,
                                                    options.height > 0 ? options.height : 1920,
                                                    options.realClock);
        ok_ = b->ok();
        backend_ = std::move(b);
    } else {
        auto b = std::make_unique<SdlWindowBackend>(options.width > 0 ? options.width : 540,
                                                    options.height > 0 ? options.height : 960);
        ok_ = b->ok();
        backend_ = std::move(b);
    }
    if (!ok_) return;
    Device::setScreen(backend_->width(), backend_->height(), backend_->dpi());
    engine_ = std::make_unique<Engine>(backend_->deterministic());
    // On the fixed clock every frame must be the same on any machine: pictures are decoded in
    // the frame that needs them. On a real clock they come in the background, without a stutter.
    PictureCache::instance().setDecodeInBackground(!backend_->deterministic());
    ui_ = std::make_unique<UiSystem>(backend_->renderer(), backend_->width(), backend_->height());
    events_ = std::make_unique<EventSystem>(*ui_);
    events_->setPinnedRelease([this] { backend_->releasePinned(*events_); });
    const std::string sheet = "images/sprites/sprites.xml";
    text_ = std::make_unique<TextServices>(
        Assets::root(), Assets::exists(sheet) ? Assets::path(sheet) : std::string());
    Text::setServices(text_.get());
    ui_->setDraw3D([this](SDL_Renderer* r, const Canvas& canvas) {
        if (Camera3D* cam = canvas.camera(); cam && canvas.object().scene())
            Layer3D::draw(r, *canvas.object().scene(), *cam, ui_->screenWidth(),
                          ui_->screenHeight());
    });
    engine_->addSystem(*events_);
    media_ = std::make_unique<MediaFrames>();
    engine_->addSystem(*media_);
    engine_->addSystem(*ui_);
    // A phone may kill a game in the background without warning: keep everything then.
    backend_->onBackground = [this] { prefs_.save(); };
    backend_->onFocusChanged = [this](bool focused) {
        if (!focused) prefs_.save();
        Device::notifyFocus(focused);
    };
    lifecycleListener_ = AppLifecycle::addListener([this](AppLifecycle::Event e) { react(e); });
}

void Host::react(AppLifecycle::Event event) {
    using E = AppLifecycle::Event;
    switch (event) {
        case E::EnterBackground:
            // A phone may kill a game in the background without warning: keep everything now.
            prefs_.save();
            // What the player hears stops where it is; fingers on the glass are lifted (a hold
            // does not go on, nor completes, while the player is away); the camera goes back to
            // the system. Nothing is drawn until the game is back (iOS ends a game that draws
            // in the background).
            Audio::suspend();
            events_->cancelPointers();
            backend_->releasePinned(*events_);
            Device::notifyFocus(false);
            break;
        case E::EnterForeground:
            // The time away is no game time: a reply on its way, a timed reveal, a tween and a
            // playing clip go on from where they were, nothing fires at once or is skipped.
            engine_->time().resync(backend_->wallClock());
            Audio::resumeSuspended();
            Device::notifyFocus(true);
            // The system put the keyboard away with the game: the field typed into has it back.
            Keyboard::show();
            // The screen is painted again, where something is painted between frames at all: a
            // script played offscreen draws only when it asks (its shots), not on coming back.
            if (!ui_->drawsOnDemand()) ui_->forceRedraw();
            FrameDirty::mark();
            break;
        case E::LowMemory:
            // Everything that can be read again is dropped: pictures and texts not on screen.
            releaseUnseen();
            break;
    }
}

Host::~Host() {
    AppLifecycle::removeListener(lifecycleListener_);
    // The next game of this process starts in the foreground.
    AppLifecycle::notify(AppLifecycle::Event::EnterForeground);
    if (engine_) engine_->scenes().clear();
    prefs_.save();
    Text::setServices(nullptr);
    events_.reset();
    ui_.reset();
    engine_.reset();
    text_.reset();
    PictureCache::instance().releaseTextures();
    PictureCache::instance().setDecodeInBackground(false);
    RenderTexture::releaseAll();
    backend_.reset();
    Audio::shutdown();
    IMG_Quit();
    if (gHost == this) gHost = nullptr;
}

bool Host::step() {
    if (!backend_->pumpEvents(*events_)) return false;
    // Away from the screen the game stands still: no frame, no drawing, until it is back.
    if (AppLifecycle::inBackground()) return !engine_->quitRequested() && !Device::quitRequested();
    if (auto* w = dynamic_cast<SdlWindowBackend*>(backend_.get()); w && w->takeResized()) {
        ui_->setScreenSize(w->width(), w->height());
        Device::setScreen(w->width(), w->height(), w->dpi());
    }
    engine_->frame(backend_->wallClock());
    backend_->present(ui_->drewLastFrame());
    return !engine_->quitRequested() && !Device::quitRequested();
}

int Host::run() {
    using Clock = std::chrono::steady_clock;
    // Each frame is due one period after the one before, whatever the frame cost: sleeping
    // until that deadline keeps 30 frames a second without drift, one wake-up per frame (a
    // frame with nothing new to show is neither drawn nor presented, so that is all it costs).
    auto due = Clock::now();
    while (step()) {
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / engine_->time().targetFrameRate()));
        due += period;
        const auto now = Clock::now();
        // In the background only the platform's events are looked at, a few times a second.
        if (AppLifecycle::inBackground()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            due = Clock::now();
            continue;
        }
        // Fell behind by more than a frame (a long frame, the window dragged): start again from
        // now instead of running the missed frames back to back.
        if (now > due + period) due = now;
        std::this_thread::sleep_until(due);
    }
    prefs_.save();
    return 0;
}

}  // namespace eng
