#pragma once

#include <string>
#include <vector>

namespace eng {

/// The V4L2 video capture devices of a Linux desktop ("/dev/video0", ...), in number order: the
/// nodes that capture pictures (a webcam's metadata node does not). Asked of the kernel directly,
/// so listing the cameras loads no media module. Empty elsewhere and on a machine without one.
std::vector<std::string> v4l2CaptureDevices();

}  // namespace eng
