#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace zvtest {

/// Small clips made by the ffmpeg tool from FFmpeg's own synthetic sources: real files decoded by
/// the real path, no committed binaries. Each test program gets them in a temporary folder of its
/// own (where a test may add files beside them), copied from the build tree, where the first
/// program that needs a clip makes it: encoding the larger one took seconds of every suite.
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
        const std::string redBlue =
            "-f lavfi -i color=red:s=64x48:r=10:d=0.5 -f lavfi -i color=blue:s=64x48:r=10:d=0.5"
            " -filter_complex \"[0:v][1:v]concat=n=2:v=1\"" +
            vp9;
        const std::string camera = "-f lavfi -i testsrc2=s=1280x720:r=10:d=1" + vp9;
        ok_ = made("red_blue.webm", redBlue) && made("camera720p.webm", camera);
    }
    ~TestClips() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // The clip `name` in this program's folder. The build tree keeps one per set of arguments
    // (their hash is in its name, so changed arguments make a new clip); a clip is written aside
    // and renamed into place, so that programs starting together, or one stopped half-way, never
    // leave half a clip under that name.
    bool made(const std::string& name, const std::string& args) const {
        namespace fs = std::filesystem;
        std::error_code ec;
        const fs::path kept = ZV_TEST_CLIPS_DIR;
        fs::create_directories(kept, ec);
        const std::string key = std::to_string(std::hash<std::string>{}(args));
        const fs::path clip = kept / (key + "-" + name);
        if (!fs::exists(clip, ec)) {
            // Ends in the clip's own extension: it tells ffmpeg the format.
            const fs::path aside = kept / (key + "-" + std::to_string(::getpid()) + "-" + name);
            if (!run(args + aside.string())) {
                fs::remove(aside, ec);
                return false;
            }
            fs::rename(aside, clip, ec);
            if (ec) return false;
        }
        fs::copy_file(clip, fs::path(folder_) / name, fs::copy_options::overwrite_existing, ec);
        return !ec;
    }
    static bool run(const std::string& args) {
        const std::string cmd = "ffmpeg -y -loglevel error " + args + " > /dev/null 2>&1";
        return std::system(cmd.c_str()) == 0;
    }
    std::string folder_;
    bool ok_ = false;
};

}  // namespace zvtest
