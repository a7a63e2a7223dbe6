/*
 * Gathers memory figures from the system, the C library's allocator and the engine's own holders,
 * and formats them as text. `line` sums them into one summary without a line break at its end,
 * while `pictures` gives a newline-ended line per picture. Both take a fresh snapshot on each call
 * and keep nothing between calls. A figure the platform does not offer is printed as 0.0 rather
 * than left out.
 */
#include "engine/driver/MemoryReport.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>  // defines __GLIBC__ on the GNU C library
#include <fstream>
#include <sstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/platform/AudioClip.h"
#include "engine/platform/MediaModule.h"
#include "engine/render/Picture.h"
#include "engine/ui/Text.h"

namespace eng {

namespace {

// A "VmRSS:   1234 kB" line of /proc/self/status, in bytes (0 where there is none).
double statusBytes(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The prefix match includes the colon, so a longer key cannot match by accident. `atof` skips
    // the padding and stops at " kB": 1234 kB gives 1263616 bytes, printed as 1.3.
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::atof(line.c_str() + key.size() + 1) * 1024;
    return 0;
}

double heapBytes() {
#if defined(__GLIBC__)
    // Large blocks that the allocator maps directly are not in `uordblks`, so `hblkhd` is added to
    // count them.
    const struct mallinfo2 m = mallinfo2();
    return static_cast<double>(m.uordblks + m.hblkhd);
#else
    return 0;
#endif
}

std::string megabytes(double bytes) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", bytes / 1e6);
    return buffer;
}

const char* moduleState(MediaModule::Kind kind) {
    // An error text matters only while the module is not loaded: it tells "failed" from
    // "unloaded".
    if (MediaModule::loaded(kind)) return "loaded";
    return MediaModule::error(kind).empty() ? "unloaded" : "failed";
}

}  // namespace

std::string MemoryReport::line(const std::string& label) {
    double content = 0, made = 0;
    for (const Picture::Holding& h : Picture::holdings())
        (h.reloadable ? content : made) += static_cast<double>(h.bytes);
    std::ostringstream out;
    out << "memory" << (label.empty() ? "" : " ") << label
        << " rss_MB=" << megabytes(statusBytes("VmRSS"))
        << " peak_MB=" << megabytes(statusBytes("VmHWM")) << " heap_MB=" << megabytes(heapBytes())
        << " pictures_MB=" << megabytes(content) << " made_MB=" << megabytes(made)
        << " texts_MB=" << megabytes(static_cast<double>(Text::textureBytes()))
        << " audio_MB=" << megabytes(static_cast<double>(AudioClip::decodedBytes()))
        << " media=" << moduleState(MediaModule::Kind::Clips)
        << " media_devices=" << moduleState(MediaModule::Kind::Devices);
    return out.str();
}

std::string MemoryReport::pictures() {
    std::vector<Picture::Holding> all = Picture::holdings();
    std::sort(all.begin(), all.end(),
              [](const auto& a, const auto& b) { return a.bytes > b.bytes; });
    std::ostringstream out;
    // Sizes are rounded to the nearest 1024 bytes: 1500 prints 1, 1600 prints 2, and under 512
    // prints 0.
    for (const Picture::Holding& h : all)
        out << "picture " << h.name << ' ' << (h.bytes + 512) / 1024
            << (h.reloadable ? "" : " made") << '\n';
    return out.str();
}

}  // namespace eng
