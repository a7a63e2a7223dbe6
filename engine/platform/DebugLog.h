#pragma once

#include <string_view>

// The compiler checks the arguments of the printf-style calls against their format.
#if defined(__GNUC__) || defined(__clang__)
#define ZV_PRINTF_LIKE __attribute__((format(printf, 1, 2)))
#else
#define ZV_PRINTF_LIKE
#endif

namespace eng {

/// The platform's logs (logcat on Android, the console on iOS and desktop), in two categories.
///
/// The debug log (SDL's application category, information) keeps only what the game means to
/// say in passing; failures of every kind (a damaged file, a missing picture, a device that
/// cannot play sound) go to the error category, where a phone's tools and a tester look for
/// them. Lines go out as they are, one call one line, through SDL's log (so a test can read
/// them with SDL_LogSetOutputFunction). Any thread.
class DebugLog {
  public:
    /// Writes `line` to the debug log.
    static void write(std::string_view line);
    /// Writes a failure to the error log.
    static void error(std::string_view line);
    /// The same from a printf-style format, for engine code.
    static void errorf(const char* format, ...) ZV_PRINTF_LIKE;
    /// A failure the game gets over without a loss (no sound device, no full screen), at warning
    /// priority in the error log.
    static void warnf(const char* format, ...) ZV_PRINTF_LIKE;
};

}  // namespace eng
