#include "engine/platform/DebugLog.h"

#include <SDL.h>

#include <cstdarg>

namespace eng {

namespace {

// SDL keeps every category but the application's quiet unless told otherwise.
void errorsHeard() {
    static const bool heard = [] {
        if (SDL_LogGetPriority(SDL_LOG_CATEGORY_ERROR) > SDL_LOG_PRIORITY_WARN)
            SDL_LogSetPriority(SDL_LOG_CATEGORY_ERROR, SDL_LOG_PRIORITY_WARN);
        return true;
    }();
    (void)heard;
}

void logv(SDL_LogPriority priority, const char* format, va_list args) {
    errorsHeard();
    SDL_LogMessageV(SDL_LOG_CATEGORY_ERROR, priority, format, args);
}

}  // namespace

void DebugLog::write(std::string_view line) {
    // "%.*s" rather than the text itself as the format: a line may hold a '%'.
    SDL_Log("%.*s", static_cast<int>(line.size()), line.data());
}

void DebugLog::error(std::string_view line) {
    errorf("%.*s", static_cast<int>(line.size()), line.data());
}

void DebugLog::errorf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(SDL_LOG_PRIORITY_ERROR, format, args);
    va_end(args);
}

void DebugLog::warnf(const char* format, ...) {
    va_list args;
    va_start(args, format);
    logv(SDL_LOG_PRIORITY_WARN, format, args);
    va_end(args);
}

}  // namespace eng
