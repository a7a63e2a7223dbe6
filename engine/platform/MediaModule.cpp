#include "engine/platform/MediaModule.h"

#include <SDL.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/platform/Assets.h"
#include "engine/platform/DebugLog.h"

namespace eng {

namespace {

struct State {
    std::mutex mutex;
    std::condition_variable done;
    bool started = false, finished = false;
    const ZvMediaModule* table = nullptr;
    std::atomic<bool> loaded{false};
    std::string error;
};

State& state(MediaModule::Kind kind) {
    // Never destroyed: a load may still be running on its own thread when the game exits.
    static State* s = new State[2];
    return s[kind == MediaModule::Kind::Devices ? 1 : 0];
}

// Loads under way, on any thread.
std::atomic<int> loadsUnderWay{0};

const char* label(MediaModule::Kind kind) {
    return kind == MediaModule::Kind::Devices ? "media devices module" : "media module";
}

#if !defined(ZV_MEDIA_STATIC)
// A name another file of the module's folders may be given by: letters, digits, '.', '_', '-',
// not starting with a dot. Anything with a folder in it is refused.
bool plainFileName(const std::string& name) {
    if (name.empty() || name.front() == '.' || name.size() > 100) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-'))
            return false;
    return true;
}

// The table of the module at `path`, or null with `why` set. The library is never unloaded:
// FFmpeg keeps threads and registrations for the whole session.
const ZvMediaModule* open(const std::string& path, std::string& why) {
    void* library = SDL_LoadObject(path.c_str());
    if (!library) {
        why = SDL_GetError();
        return nullptr;
    }
    auto entry = reinterpret_cast<ZvMediaModuleEntry>(SDL_LoadFunction(library, ZV_MEDIA_ENTRY));
    const ZvMediaModule* table = entry ? entry(ZV_MEDIA_ABI) : nullptr;
    if (!entry) {
        why = "not a media module (no " + std::string(ZV_MEDIA_ENTRY) + ")";
    } else if (!table || table->abi != ZV_MEDIA_ABI || table->size < sizeof(ZvMediaModule) ||
               !table->decode) {
        why = "a media module of another version (the game needs version " +
              std::to_string(ZV_MEDIA_ABI) + ")";
        table = nullptr;
    }
    if (!table) SDL_UnloadObject(library);
    return table;
}
#endif

const ZvMediaModule* load(MediaModule::Kind kind, std::string& error) {
#if defined(ZV_MEDIA_STATIC)
    (void)kind;
    (void)error;
    return zv_media_module(ZV_MEDIA_ABI);
#else
    const char* variable =
        kind == MediaModule::Kind::Devices ? "ZV_MEDIA_DEVICES_MODULE" : "ZV_MEDIA_MODULE";
    std::string name = MediaModule::fileName(kind);
    if (const char* other = std::getenv(variable); other && *other) {
        if (!plainFileName(other)) {
            error = std::string(variable) + " must be a file name without a folder";
            return nullptr;
        }
        name = other;
    }
    std::string base;
    if (char* b = SDL_GetBasePath()) {
        base = b;
        SDL_free(b);
    }
    std::string tried;
    for (const std::string& path : MediaModule::candidates(base, name)) {
        std::string why;
        if (const ZvMediaModule* table = open(path, why)) return table;
        // SDL's message names the file; ours, when it is ours to say, does not.
        tried += (tried.empty() ? "" : "; ") +
                 (why.find(path) == std::string::npos ? path + ": " + why : why);
    }
    error = std::string("cannot load the ") + label(kind) + ", so no " +
            (kind == MediaModule::Kind::Devices ? "camera device" : "clip or camera") +
            " will play (" + tried + ")";
    return nullptr;
#endif
}

void finish(MediaModule::Kind kind, const ZvMediaModule* table, std::string error, Uint64 start) {
    State& s = state(kind);
    if (table) {
        const double ms = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 /
                          static_cast<double>(SDL_GetPerformanceFrequency());
        DebugLog::write(std::string("Media: ") + label(kind) + " loaded in " +
                        std::to_string(static_cast<int>(ms)) +
                        " ms: " + (table->description ? table->description : "?"));
    } else {
        DebugLog::error("Media: " + error);
    }
    {
        std::lock_guard lock(s.mutex);
        s.table = table;
        s.error = std::move(error);
        s.finished = true;
        s.loaded = table != nullptr;
    }
    --loadsUnderWay;
    s.done.notify_all();
}

// The load, on an SDL thread of its own: nobody waits for it to end (a decoder going away does
// not), and SDL frees the text of a failed try only when one of its own threads ends.
int runLoad(void* data) {
    const auto kind = static_cast<MediaModule::Kind>(reinterpret_cast<intptr_t>(data));
    const Uint64 start = SDL_GetPerformanceCounter();
    std::string error;
    const ZvMediaModule* table = load(kind, error);
    finish(kind, table, std::move(error), start);
    return 0;
}

}  // namespace

std::string MediaModule::fileName(Kind kind) {
#if defined(ZV_MEDIA_MODULE_FILE) && defined(ZV_MEDIA_DEVICES_MODULE_FILE)
    // As the build names them.
    return kind == Kind::Devices ? ZV_MEDIA_DEVICES_MODULE_FILE : ZV_MEDIA_MODULE_FILE;
#else
    return kind == Kind::Devices ? "libzv_media_devices.so" : "libzv_media.so";
#endif
}

std::vector<std::string> MediaModule::candidates(const std::string& base, const std::string& name) {
    // No base path (Android): the library is one of the app's own, which the system's loader
    // finds by its name in the app's library folder.
    if (base.empty()) return {name};
    std::vector<std::string> out = {base + name};
    if (!Assets::packageName().empty())
        out.push_back(std::filesystem::path(base + "../lib/" + Assets::packageName() + "/" + name)
                          .lexically_normal()
                          .string());
    return out;
}

void MediaModule::startLoading(Kind kind) {
    State& s = state(kind);
    std::unique_lock lock(s.mutex);
    if (s.started) return;
    s.started = true;
    ++loadsUnderWay;
    void* data = reinterpret_cast<void*>(static_cast<intptr_t>(kind));
    if (SDL_Thread* t = SDL_CreateThread(runLoad, "zv-media-load", data)) {
        SDL_DetachThread(t);
    } else {
        lock.unlock();
        runLoad(data);
    }
}

const ZvMediaModule* MediaModule::get(Kind kind, const std::function<bool()>& stop) {
    startLoading(kind);
    State& s = state(kind);
    std::unique_lock lock(s.mutex);
    // Whoever asks waits for the load, looking every few milliseconds whether it still wants it.
    while (!s.finished) {
        if (stop && stop()) return nullptr;
        s.done.wait_for(lock, std::chrono::milliseconds(5));
    }
    return s.table;
}

std::string MediaModule::error(Kind kind) {
    State& s = state(kind);
    std::lock_guard lock(s.mutex);
    return s.error;
}

bool MediaModule::loaded(Kind kind) {
    return state(kind).loaded;
}

bool MediaModule::loading() {
    return loadsUnderWay.load() > 0;
}

}  // namespace eng
