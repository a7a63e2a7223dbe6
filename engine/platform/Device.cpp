/*
 * Holds one process-wide record of screen metrics, opened links, focus listeners and requests to
 * quit or leave, reached through static calls. Metrics and the quit flag are only stored here for
 * others to read, while links, focus changes and background requests are also acted on at once.
 * The record-only switch replaces the outside effects: a link is just noted, and a move to the
 * background becomes a lifecycle event.
 */
#include "engine/platform/Device.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/DebugLog.h"

#include <SDL.h>

#include <cstring>

namespace eng {

namespace {
struct DeviceState {
    // A portrait size stands in until setScreen is called.
    int width = 1080, height = 1920;
    float dpi = 0;
    bool recordOnly = false;
    bool quit = false;
    std::vector<std::string> urls;
    std::vector<std::pair<int, Device::FocusListener>> focus;
    int lastFocusId = 0;
    int backgroundRequests = 0;
    std::function<void()> toBackground;
};
DeviceState& state() {
    // Built on first use, so a call made during another file's static initialisation still finds
    // it ready.
    static DeviceState s;
    return s;
}
}  // namespace

Device::Platform Device::platform() {
    const char* p = SDL_GetPlatform();
    if (std::strcmp(p, "Android") == 0) return Platform::Android;
    if (std::strcmp(p, "iOS") == 0) return Platform::IOS;
    return Platform::Desktop;
}

const char* Device::platformName() {
    switch (platform()) {
        case Platform::Android:
            return "Android";
        case Platform::IOS:
            return "iOS";
        default:
            return "desktop";
    }
}

int Device::screenWidth() {
    return state().width;
}
int Device::screenHeight() {
    return state().height;
}
float Device::dpi() {
    return state().dpi;
}

void Device::setScreen(int width, int height, float dpi) {
    state().width = width;
    state().height = height;
    state().dpi = dpi;
}

void Device::openUrl(const std::string& url) {
    state().urls.push_back(url);
    // The link is already recorded by now, so openedUrls also lists links that then fail to open.
    if (state().recordOnly) return;
    // Success is not trusted (desktops report it with no browser); failure is only noted.
    if (SDL_OpenURL(url.c_str()) != 0)
        DebugLog::errorf("Could not open %s: %s", url.c_str(), SDL_GetError());
}

const std::vector<std::string>& Device::openedUrls() {
    return state().urls;
}
void Device::setRecordOnly(bool recordOnly) {
    state().recordOnly = recordOnly;
}

int Device::addFocusListener(FocusListener listener) {
    // Ids count up from 1 and are not handed out again after a removal, so removing an old id
    // cannot drop a newer listener.
    state().focus.emplace_back(++state().lastFocusId, std::move(listener));
    return state().lastFocusId;
}

void Device::removeFocusListener(int id) {
    std::erase_if(state().focus, [id](const auto& l) { return l.first == id; });
}

void Device::notifyFocus(bool focused) {
    // A listener may add or remove listeners: those present now are told.
    auto snapshot = state().focus;
    // A listener removed during this round is still called from the copy, so what it captures must
    // outlive the round; one added now first hears the next change.
    for (auto& l : snapshot)
        if (l.second) l.second(focused);
}

void Device::moveToBackground() {
    // Counted before the platform is looked at, so a request that moves nothing on a desktop still
    // shows in the count.
    ++state().backgroundRequests;
    if (state().recordOnly) {
        AppLifecycle::notify(AppLifecycle::Event::EnterBackground);
        return;
    }
    // A desktop player pressing Escape on the home screen does not expect the window to go.
    if (platform() == Platform::Android && state().toBackground) state().toBackground();
}

int Device::backgroundRequests() {
    return state().backgroundRequests;
}

void Device::setBackgroundHandler(std::function<void()> handler) {
    state().toBackground = std::move(handler);
}

void Device::quit() {
    state().quit = true;
}
bool Device::quitRequested() {
    return state().quit;
}

}  // namespace eng
