/*
 * Turns filled SVGs into the PNGs, alt texts and clips of the built content folder. write() first
 * brings the text files up to date, notes which changed and queues a drawing job for each SVG that
 * needs one, then runs that queue through runJobs(). Only after that does it build the ffmpeg
 * jobs, because a clip's inputs are the scene PNGs the first queue makes. A job writes to a
 * temporary name and is moved to its target once its program exits with 0.
 */
#include "tools/clues/ClueWriter.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>

#include "tools/chatdb/AtomicFile.h"

extern char** environ;

namespace zv::clues {

namespace {

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return {};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Writes `content` to `target` unless it already holds it; true when the file changed.
bool update(const std::filesystem::path& target, const std::string& content, bool& changed,
            std::vector<std::string>& errors) {
    // Existence is tested first because a missing file reads as empty text: an image without alt
    // lines has empty content, and comparing alone would never create its .alt file.
    changed = !std::filesystem::exists(target) || readFile(target) != content;
    if (!changed) return true;
    std::string error;
    if (!zv::chatdb::AtomicFile::writeIfChanged(target, content, error)) {
        errors.push_back(error);
        return false;
    }
    return true;
}

std::filesystem::path withExtension(const std::string& path, const char* extension) {
    std::filesystem::path p(path);
    p.replace_extension(extension);
    return p;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines)
        text += l + "\n";
    return text;
}

std::string seconds(double s) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", s);
    return buffer;
}

}  // namespace

bool ClueWriter::runJobs(std::vector<Job>& jobs, std::vector<std::string>& errors) {
    // A few drawings at a time: the build runs beside other work.
    constexpr std::size_t kParallel = 6;
    std::map<pid_t, Job*> running;
    std::size_t next = 0;
    bool ok = true;
    auto startNext = [&] {
        // The index moves on before the spawn, so a job that cannot start is recorded once and not
        // tried again.
        Job& job = jobs[next++];
        std::filesystem::create_directories(job.temporary.parent_path());
        std::vector<char*> argv;
        // posix_spawn wants a null-ended array of char pointers; these point into job.argv, which
        // stays alive in jobs. It does not search PATH, so argv[0] must be a path to the program.
        for (std::string& a : job.argv)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            errors.push_back("cannot run " + job.argv[0]);
            ok = false;
            return;
        }
        running[pid] = &job;
    };
    while (next < jobs.size() || !running.empty()) {
        while (next < jobs.size() && running.size() < kParallel)
            startNext();
        // Reached when the last jobs all failed to start: no child of this queue is left to wait
        // for.
        if (running.empty()) break;
        int status = 0;
        const pid_t pid = waitpid(-1, &status, 0);
        auto it = running.find(pid);
        if (it == running.end()) continue;
        Job& job = *it->second;
        running.erase(it);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            errors.push_back(job.argv[0] + " failed to make " + job.target.string());
            std::filesystem::remove(job.temporary);
            ok = false;
            continue;
        }
        // rename() overwrites ec, so a folder that could not be made shows up as the failed move.
        // Moving last means that a program that fails leaves the target as it was.
        std::error_code ec;
        std::filesystem::create_directories(job.target.parent_path(), ec);
        std::filesystem::rename(job.temporary, job.target, ec);
        if (ec) {
            errors.push_back("cannot move " + job.temporary.string() + ": " + ec.message());
            ok = false;
        }
    }
    return ok;
}

bool ClueWriter::write(const std::vector<ClueImage>& images, const std::vector<ClueVideo>& videos,
                       std::vector<std::string>& errors) {
    bool ok = true;
    std::vector<Job> drawings;
    auto draw = [&](const std::filesystem::path& svg, const std::filesystem::path& png,
                    bool changed) {
        // Skips when the SVG is the same and its PNG exists; a missing PNG is drawn even from an
        // unchanged SVG.
        if (tools_.rsvg.empty() || (!changed && std::filesystem::exists(png))) return;
        std::filesystem::path temporary = png;
        temporary += ".part";
        drawings.push_back({{tools_.rsvg, "-o", temporary.string(), svg.string()}, temporary, png});
    };
    for (const ClueImage& image : images) {
        bool changed = false;
        const std::filesystem::path svg = work_ / withExtension(image.path, ".svg");
        // update() stands to the left of && so that it runs even after an earlier failure; the
        // other way round, the first error would keep the remaining files from being written.
        ok = update(svg, image.svg, changed, errors) && ok;
        draw(svg, out_ / image.path, changed);
        bool altChanged = false;
        ok = update(out_ / withExtension(image.path, ".alt"), joinLines(image.alt), altChanged,
                    errors) &&
             ok;
    }
    struct Clip {
        const ClueVideo* video;
        std::vector<std::filesystem::path> frames;
        bool changed = false;
    };
    std::vector<Clip> clips;
    for (const ClueVideo& video : videos) {
        Clip clip{&video, {}, false};
        const std::filesystem::path folder = work_ / withExtension(video.path, "");
        std::string timing;
        for (std::size_t i = 0; i < video.scenes.size(); ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "scene%02zu", i);
            const std::filesystem::path svg = folder / (std::string(name) + ".svg");
            const std::filesystem::path png = folder / (std::string(name) + ".png");
            bool changed = false;
            ok = update(svg, video.scenes[i].svg, changed, errors) && ok;
            draw(svg, png, changed);
            // This must look for the PNG before runJobs() makes it; afterwards it would exist and
            // the clip would not count as changed.
            clip.changed = clip.changed || changed || !std::filesystem::exists(png);
            clip.frames.push_back(png);
            timing += seconds(video.scenes[i].seconds) + " ";
        }
        bool timingChanged = false;
        // Scenes of 2 s and 3 s with a fade of 0.3 s give "2.000 3.000 0.300". A new duration, or
        // a scene dropped from the end, alters no SVG but does alter this text, and so marks the
        // clip for encoding.
        ok = update(folder / "timing.txt", timing + seconds(video.fade) + "\n", timingChanged,
                    errors) &&
             ok;
        clip.changed = clip.changed || timingChanged;
        bool altChanged = false;
        ok = update(out_ / withExtension(video.path, ".alt"), joinLines(video.alt), altChanged,
                    errors) &&
             ok;
        clips.push_back(std::move(clip));
    }
    ok = runJobs(drawings, errors) && ok;
    if (!ok || tools_.ffmpeg.empty() || tools_.rsvg.empty()) return ok;

    std::vector<Job> encodings;
    for (const Clip& clip : clips) {
        const std::filesystem::path target = out_ / clip.video->path;
        if (!clip.changed && std::filesystem::exists(target)) continue;
        std::filesystem::path temporary = target;
        temporary.replace_extension(".part.webm");
        Job job;
        job.argv = {tools_.ffmpeg, "-nostdin", "-y", "-loglevel", "error"};
        for (std::size_t i = 0; i < clip.frames.size(); ++i) {
            // Every scene but the last is held for the length of the fade as well, because the
            // fade uses up that extra time: scenes of 2, 3 and 1 s with a 0.3 s fade are read as
            // 2.3, 3.3 and 1 s.
            const double length =
                clip.video->scenes[i].seconds + (i + 1 < clip.frames.size() ? clip.video->fade : 0);
            for (const char* a : {"-loop", "1", "-framerate", "30", "-t"})
                job.argv.push_back(a);
            job.argv.push_back(seconds(length));
            job.argv.push_back("-i");
            job.argv.push_back(clip.frames[i].string());
        }
        // Each scene cross-fades into the next; the fades overlap the scenes' ends.
        std::string filter;
        std::string last = "[0:v]";
        double offset = 0;
        for (std::size_t i = 1; i < clip.frames.size(); ++i) {
            // The offset counts from the start of the joined clip. With those three scenes the
            // fades begin at 2 s and 5 s, and the clip lasts 6 s, the plain sum of the scenes.
            offset += clip.video->scenes[i - 1].seconds;
            const std::string label = "[f" + std::to_string(i) + "]";
            filter += last + "[" + std::to_string(i) +
                      ":v]xfade=transition=fade:duration=" + seconds(clip.video->fade) +
                      ":offset=" + seconds(offset) + label + ";";
            last = label;
        }
        filter += last + "format=yuv420p[out]";
        for (const char* a : {"-filter_complex"})
            job.argv.push_back(a);
        job.argv.push_back(filter);
        for (const char* a :
             {"-map", "[out]", "-r", "30", "-c:v", "libvpx-vp9", "-b:v", "0", "-crf", "36",
              "-deadline", "good", "-cpu-used", "4", "-row-mt", "1", "-an", "-f", "webm"})
            job.argv.push_back(a);
        job.argv.push_back(temporary.string());
        job.temporary = temporary;
        job.target = target;
        encodings.push_back(std::move(job));
    }
    return runJobs(encodings, errors);
}

}  // namespace zv::clues
