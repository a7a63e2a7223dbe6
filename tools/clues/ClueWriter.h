#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/clues/ContentCheck.h"

namespace zv::clues {

/// Writes what the checks made: each filled SVG into a work folder, its PNG (through
/// rsvg-convert) and its alt text into the built content folder, and each clip (its scenes
/// through rsvg-convert, then ffmpeg). Only what changed since the last build is drawn again.
class ClueWriter {
  public:
    struct Tools {
        std::string rsvg;    // rsvg-convert; empty: write the SVGs and alt texts only
        std::string ffmpeg;  // ffmpeg; empty: no clips
    };
    ClueWriter(std::filesystem::path out, std::filesystem::path work, Tools tools)
        : out_(std::move(out)), work_(std::move(work)), tools_(std::move(tools)) {}

    /// False, with the reasons in `errors`, when a file cannot be written or a tool fails.
    bool write(const std::vector<ClueImage>& images, const std::vector<ClueVideo>& videos,
               std::vector<std::string>& errors);

  private:
    struct Job {
        std::vector<std::string> argv;
        std::filesystem::path temporary, target;
    };
    bool runJobs(std::vector<Job>& jobs, std::vector<std::string>& errors);

    std::filesystem::path out_, work_;
    Tools tools_;
};

}  // namespace zv::clues
