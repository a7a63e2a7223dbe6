#pragma once

#include <string>

namespace eng {

/// Where the game's memory is at this moment, as the driver's `memory` command prints it: the
/// resident set and its peak as the system counts them, the heap in use, and the engine's own
/// large holders (pictures of the content folder, pictures made in memory, text textures,
/// decoded sounds), and whether the media modules (FFmpeg) are loaded yet. Main thread.
class MemoryReport {
  public:
    /// One line: `memory [LABEL] rss_MB=... peak_MB=... heap_MB=... pictures_MB=...
    /// made_MB=... texts_MB=... audio_MB=... media=unloaded|loaded|failed media_devices=...`.
    static std::string line(const std::string& label);
    /// One line per picture holding pixels, largest first: `picture NAME KB [made]`.
    static std::string pictures();
};

}  // namespace eng
