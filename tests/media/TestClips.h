#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zvtest {

/// Small clips made by the ffmpeg tool from FFmpeg's own synthetic sources, once per test run,
/// in a temporary folder: real files decoded by the real path, no committed binaries.
class TestClips {
  public:
    static const TestClips& get() {
        static TestClips clips;
        return clips;
    }
    /// 64 x 48 at 10 frames a second: 0.5 s red, then 0.5 s blue.
    std::string twoColours() const { return folder_ + "/red_blue.webm"; }
    /// 1280 x 720 moving test picture, 1 s at 10 frames a second.
    std::string camera720p() const { return folder_ + "/camera720p.webm"; }
    const std::string& folder() const { return folder_; }
    bool ok() const { return ok_; }

  private:
    TestClips() {
        folder_ =
            (std::filesystem::temp_directory_path() / ("zv-clips-" + std::to_string(::getpid())))
                .string();
        std::filesystem::create_directories(folder_);
        const std::string vp9 =
            " -c:v libvpx-vp9 -crf 40 -b:v 0 -deadline realtime -pix_fmt yuv420p ";
        ok_ =
            run("-f lavfi -i color=red:s=64x48:r=10:d=0.5 -f lavfi -i color=blue:s=64x48:r=10:d=0.5"
                " -filter_complex \"[0:v][1:v]concat=n=2:v=1\"" +
                vp9 + twoColours()) &&
            run("-f lavfi -i testsrc2=s=1280x720:r=10:d=1" + vp9 + camera720p());
    }
    ~TestClips() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    static bool run(const std::string& args) {
        const std::string cmd = "ffmpeg -y -loglevel error " + args + " > /dev/null 2>&1";
        return std::system(cmd.c_str()) == 0;
    }
    std::string folder_;
    bool ok_ = false;
};

}  // namespace zvtest
