/*
 * Finds cameras by scanning /dev for numbered video nodes, asking the driver behind each one for
 * its capabilities and keeping those that both capture and stream. Outside desktop Linux only the
 * empty result is left.
 */
#include "engine/platform/V4l2Devices.h"

#if defined(__linux__) && !defined(__ANDROID__)
#include <fcntl.h>
#include <linux/videodev2.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#endif

namespace eng {

std::vector<std::string> v4l2CaptureDevices() {
    std::vector<std::string> out;
#if defined(__linux__) && !defined(__ANDROID__)
    std::vector<std::pair<long, std::string>> found;
    std::error_code ec;
    // With `ec` passed, a /dev that cannot be opened gives an empty loop instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator("/dev", ec)) {
        const std::string name = entry.path().filename().string();
        // Only "video" followed by digits passes: "video10" does, "video" and "video1a" do not.
        if (name.rfind("video", 0) != 0 || name.size() == 5 ||
            name.find_first_not_of("0123456789", 5) != std::string::npos)
            continue;
        const std::string path = entry.path().string();
        const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        v4l2_capability cap{};
        const bool queried = ::ioctl(fd, VIDIOC_QUERYCAP, &cap) == 0;
        ::close(fd);
        if (!queried) continue;
        // A node's own capabilities, where the driver tells them apart from the device's.
        const unsigned caps =
            (cap.capabilities & V4L2_CAP_DEVICE_CAPS) ? cap.device_caps : cap.capabilities;
        if ((caps & V4L2_CAP_VIDEO_CAPTURE) && (caps & V4L2_CAP_STREAMING))
            found.emplace_back(std::strtol(name.c_str() + 5, nullptr, 10), path);
    }
    // Pairs compare by number first, so video2 comes before video10; sorting the paths as text
    // would reverse them.
    std::sort(found.begin(), found.end());
    for (auto& f : found)
        out.push_back(std::move(f.second));
#endif
    return out;
}

}  // namespace eng
