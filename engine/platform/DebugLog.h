#pragma once

#include <string_view>

namespace eng {

/// The platform's debug log (logcat on Android, the console on iOS and desktop).
///
/// For code above the engine that must leave a line in the log without reaching the platform
/// itself. Lines go out as they are, one call one line, through SDL's log (so a test can read
/// them with SDL_LogSetOutputFunction).
class DebugLog {
  public:
    /// Writes `line` to the debug log. Any thread.
    static void write(std::string_view line);
};

}  // namespace eng
