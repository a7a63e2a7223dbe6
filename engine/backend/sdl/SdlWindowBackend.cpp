#include "engine/backend/sdl/SdlWindowBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/backend/sdl/SdlSensors.h"
#include "engine/core/FrameDirty.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/DebugLog.h"
#include "engine/platform/Device.h"
#include "engine/platform/Gyroscope.h"
#include "engine/platform/Keyboard.h"
#include "engine/render/Picture.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {
constexpr int kMouseFinger = 0;
constexpr int kPinnedFinger = 1;
constexpr int kFirstTouchFinger = 2;
// The simulated gyroscope: degrees per arrow key press and per pixel dragged.
constexpr float kKeyTurn = 4.0f;
constexpr float kDragTurn = 0.25f;

// The moments of the application's life the platform reports, in the game's terms.
bool lifecycleEvent(Uint32 type, AppLifecycle::Event& event) {
    switch (type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            event = AppLifecycle::Event::EnterBackground;
            return true;
        // Only once the game is back may it draw again (iOS): not at "will enter".
        case SDL_APP_DIDENTERFOREGROUND:
            event = AppLifecycle::Event::EnterForeground;
            return true;
        case SDL_APP_LOWMEMORY:
            event = AppLifecycle::Event::LowMemory;
            return true;
        default:
            return false;
    }
}

// iOS may suspend the game right after telling it that it leaves, before the next look at the
// event queue: the event is acted on as it is sent, when it is sent on the game's own thread
// (iOS's and Android's SDL send it from inside the game's event pump; Android then blocks the
// game's thread only once the event has been taken from the queue). From any other thread it
// waits for the game's loop.
int SDLCALL actOnLeaving(void* gameThread, SDL_Event* e) {
    AppLifecycle::Event event;
    if (e->type != SDL_APP_LOWMEMORY && lifecycleEvent(e->type, event) &&
        SDL_ThreadID() == *static_cast<SDL_threadID*>(gameThread) &&
        event == AppLifecycle::Event::EnterBackground)
        AppLifecycle::notify(event);
    return 1;
}
}  // namespace

SdlWindowBackend::SdlWindowBackend(int width, int height) {
    // Touches arrive as touches; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Android's back button arrives as SDLK_AC_BACK (the phone's back key) instead of closing
    // the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // An input method's word in the making comes whole, however long, and its own candidate
    // list shows beside the field.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    // The software renderer (no GPU renderer, or the player's choice) draws straight into the
    // window's own pixels. Left to itself SDL on Linux would put a GL texture between the two,
    // loading the GL driver for one more copy per frame: on a machine without a GPU that is
    // Mesa's compiler, about 110 MB. A GPU renderer never looks at this.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        DebugLog::errorf("No video: %s", SDL_GetError());
        return;
    }
    window_ = SDL_CreateWindow("Zorvik 2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        DebugLog::errorf("No window: %s", SDL_GetError());
        return;
    }
    renderer_ =
        SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        DebugLog::errorf("No renderer: %s", SDL_GetError());
        return;
    }
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0)
        dpi_ = ddpi;
    updateViewport();
    if (!Gyroscope::simulated()) sensors_ = std::make_unique<SdlSensors>();
    gameThread_ = SDL_ThreadID();
    // Android's SDL sends the game to the home screen this way, keeping it alive.
    Device::setBackgroundHandler([w = window_] { SDL_MinimizeWindow(w); });
    Keyboard::setToWindow([this](KeyboardHandle::Area a) { return toWindow(a); });
    SDL_AddEventWatch(&actOnLeaving, &gameThread_);
}

SdlWindowBackend::~SdlWindowBackend() {
    SDL_DelEventWatch(&actOnLeaving, &gameThread_);
    Device::setBackgroundHandler(nullptr);
    Keyboard::setToWindow(nullptr);
    sensors_.reset();
    // Shared pictures keep textures of this renderer: they go before it does.
    PictureCache::instance().releaseTextures();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

void SdlWindowBackend::updateViewport() {
    int w = 0, h = 0;
    // A window with no area (minimised on some desktops) keeps the last layout.
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;
    // The largest 9:16 area that fits; the rest is bars.
    int vw = w, vh = w * 16 / 9;
    if (vh > h) {
        vh = h;
        vw = h * 9 / 16;
    }
    // A window smaller than a phone's pixel still shows one.
    vw = std::max(vw, 1);
    vh = std::max(vh, 1);
    const SDL_Rect v{(w - vw) / 2, (h - vh) / 2, vw, vh};
    if (v.x != viewport_.x || v.y != viewport_.y || v.w != viewport_.w || v.h != viewport_.h) {
        viewport_ = v;
        SDL_RenderSetViewport(renderer_, &viewport_);
        resized_ = true;
        FrameDirty::mark();
    }
}

bool SdlWindowBackend::takeResized() {
    const bool r = resized_;
    resized_ = false;
    return r;
}

Vec2 SdlWindowBackend::toArea(int x, int y) const {
    // Window coordinates may differ from pixels on high-density screens.
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const float sx = static_cast<float>(pw) / ww, sy = static_cast<float>(ph) / wh;
    return Vec2(x * sx - viewport_.x, y * sy - viewport_.y);
}

KeyboardHandle::Area SdlWindowBackend::toWindow(KeyboardHandle::Area a) const {
    int ww = 1, wh = 1, pw = 1, ph = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &pw, &ph);
    const float sx = static_cast<float>(ww) / std::max(1, pw);
    const float sy = static_cast<float>(wh) / std::max(1, ph);
    return {static_cast<int>((a.x + viewport_.x) * sx), static_cast<int>((a.y + viewport_.y) * sy),
            static_cast<int>(std::ceil(a.w * sx)), static_cast<int>(std::ceil(a.h * sy))};
}

void SdlWindowBackend::togglePin(EventSystem& events, Vec2 at) {
    using K = InputEvent::Kind;
    if (pinned_) {
        events.queue({K::PointerUp, kPinnedFinger, pinAt_, {}});
        pinned_ = false;
    } else {
        pinAt_ = at;
        pinned_ = true;
        events.queue({K::PointerDown, kPinnedFinger, pinAt_, {}});
    }
    FrameDirty::mark();
}

void SdlWindowBackend::releasePinned(EventSystem& events) {
    if (pinned_) togglePin(events, pinAt_);
}

void SdlWindowBackend::toggleFullScreen() {
    // The desktop's own full-screen mode: no mode switch, and the same 9:16 letterbox, which the
    // size change that follows lays out again.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        DebugLog::warnf("Full screen is not available: %s", SDL_GetError());
    updateViewport();
    FrameDirty::mark();
}

bool SdlWindowBackend::turnGyro(const SDL_Event& e) {
    if (!Gyroscope::simulated()) return false;
    switch (e.type) {
        case SDL_KEYDOWN:
            switch (e.key.keysym.sym) {
                case SDLK_LEFT:
                    Gyroscope::turn(-kKeyTurn, 0);
                    return true;
                case SDLK_RIGHT:
                    Gyroscope::turn(kKeyTurn, 0);
                    return true;
                case SDLK_UP:
                    Gyroscope::turn(0, kKeyTurn);
                    return true;
                case SDLK_DOWN:
                    Gyroscope::turn(0, -kKeyTurn);
                    return true;
                default:
                    return false;
            }
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_MIDDLE ||
                (e.button.button == SDL_BUTTON_LEFT && (SDL_GetModState() & KMOD_SHIFT))) {
                gyroDrag_ = true;
                return true;
            }
            return false;
        case SDL_MOUSEBUTTONUP:
            if (gyroDrag_ && (e.button.button == SDL_BUTTON_MIDDLE ||
                              (e.button.button == SDL_BUTTON_LEFT && !mouseDown_))) {
                gyroDrag_ = false;
                return true;
            }
            return false;
        case SDL_MOUSEMOTION:
            if (!gyroDrag_) return false;
            // Dragging moves the scene under the pointer, as a finger pans a picture.
            Gyroscope::turn(-e.motion.xrel * kDragTurn, e.motion.yrel * kDragTurn);
            return true;
        default:
            return false;
    }
}

bool SdlWindowBackend::pumpEvents(EventSystem& events) {
    using K = InputEvent::Kind;
    SDL_Event e;
    bool running = true;
    if (sensors_) sensors_->poll();
    while (SDL_PollEvent(&e)) {
        if (turnGyro(e)) continue;
        switch (e.type) {
            case SDL_QUIT:
                // Closing the window keeps everything, as going to the background does.
                if (onBackground) onBackground();
                running = false;
                break;
            case SDL_WINDOWEVENT:
                // A minimised desktop window is a phone game in the background.
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    AppLifecycle::notify(AppLifecycle::Event::EnterBackground);
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                           e.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED))
                        AppLifecycle::notify(AppLifecycle::Event::EnterForeground);
                }
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                    updateViewport();
                    FrameDirty::mark();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && onFocusChanged) {
                    onFocusChanged(true);
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && onFocusChanged) {
                    onFocusChanged(false);
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
            case SDL_APP_LOWMEMORY: {
                AppLifecycle::Event event;
                if (lifecycleEvent(e.type, event)) AppLifecycle::notify(event);
                break;
            }
            case SDL_APP_TERMINATING:
                if (onBackground) onBackground();
                break;
            case SDL_MOUSEBUTTONDOWN: {
                const Vec2 at = toArea(e.button.x, e.button.y);
                const bool ctrl = (SDL_GetModState() & KMOD_CTRL) != 0;
                if (e.button.button == SDL_BUTTON_RIGHT ||
                    (e.button.button == SDL_BUTTON_LEFT && ctrl)) {
                    togglePin(events, at);
                } else if (e.button.button == SDL_BUTTON_LEFT) {
                    mouseDown_ = true;
                    events.queue({K::PointerDown, kMouseFinger, at, {}});
                }
                break;
            }
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    events.queue({K::PointerUp, kMouseFinger, toArea(e.button.x, e.button.y), {}});
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_)
                    events.queue(
                        {K::PointerMove, kMouseFinger, toArea(e.motion.x, e.motion.y), {}});
                break;
            case SDL_MOUSEWHEEL: {
                // The wheel turned towards the player shows what lies further down, as an upward
                // swipe on a phone; "natural" scrolling flips the sign, which SDL reports.
                float steps = -e.wheel.preciseY;
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                if (steps == 0) break;
                InputEvent wheel{
                    K::Scroll, kMouseFinger, toArea(e.wheel.mouseX, e.wheel.mouseY), {}};
                wheel.steps = steps;
                events.queue(std::move(wheel));
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int pw = 1, ph = 1;
                SDL_GetRendererOutputSize(renderer_, &pw, &ph);
                const Vec2 at(e.tfinger.x * pw - viewport_.x, e.tfinger.y * ph - viewport_.y);
                const int id = kFirstTouchFinger + static_cast<int>(e.tfinger.fingerId % 1000);
                const K kind = e.type == SDL_FINGERDOWN ? K::PointerDown
                               : e.type == SDL_FINGERUP ? K::PointerUp
                                                        : K::PointerMove;
                events.queue({kind, id, at, {}});
                break;
            }
            case SDL_TEXTINPUT:
                events.queue({K::Text, 0, {}, e.text.text});
                break;
            case SDL_TEXTEDITING:
                events.queue({K::Compose, 0, {}, e.edit.text});
                break;
            case SDL_TEXTEDITING_EXT:
                if (e.editExt.text) {
                    events.queue({K::Compose, 0, {}, e.editExt.text});
                    SDL_free(e.editExt.text);
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
                    toggleFullScreen();
                } else if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
                    events.queue({K::Back, 0, {}, {}});
                } else if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    events.queue({K::Backspace, 0, {}, {}});
                } else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) {
                    events.queue({K::Submit, 0, {}, {}});
                } else if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL)) {
                    // As the paste bubble types it: one line, cut between letters.
                    std::string pasted = Clipboard::forOneLine(Clipboard::text());
                    if (!pasted.empty()) events.queue({K::Text, 0, {}, std::move(pasted)});
                }
                break;
            default:
                break;
        }
    }
    return running;
}

void SdlWindowBackend::present(bool drewNewFrame) {
    if (!drewNewFrame) return;
    // The pinned finger is a faint dot, so the player sees where the second finger rests.
    if (pinned_) {
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 110);
        const int r = std::max(8, viewport_.w / 40);
        for (int dy = -r; dy <= r; ++dy) {
            const int dx = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
            SDL_RenderDrawLine(renderer_, static_cast<int>(pinAt_.x) - dx,
                               static_cast<int>(pinAt_.y) + dy, static_cast<int>(pinAt_.x) + dx,
                               static_cast<int>(pinAt_.y) + dy);
        }
    }
    SDL_RenderPresent(renderer_);
}

}  // namespace eng
