#pragma once

#include <string>
#include <vector>

namespace zv {

/// What the game binary was asked to do.
struct CommandLine {
    std::string dataDir;        // --data-dir DIR: private storage (progress, chat database)
    std::string lang;           // --lang es|en: the first-start choice, made for the player
    bool offscreen = false;     // --offscreen: no window, fixed clock
    bool realClock = false;     // --real-clock: offscreen on the wall clock, as a phone runs
    std::string script;         // --script FILE, or "-" for standard input
    std::string layout;         // --layout NAME: show one layout of content/layouts (designers)
    bool simulateGyro = false;  // --simulate-gyro: keys, mouse and scripts turn a gyroscope
    // --camera FILE[,rotate=DEG][,mirror]: a video file as the rear camera ("none": no camera)
    std::string cameraFile;
    int cameraRotation = 0;
    bool cameraMirrored = false;
    int width = 0, height = 0;  // --size WxH of the drawing area
    bool help = false;          // --help: print the options and stop
    bool version = false;       // --version: print the version and stop
    std::string error;          // set when the arguments make no sense

    static CommandLine parse(const std::vector<std::string>& args);
    /// One line per option, from the same table the parser reads.
    static std::string usage();
    static const char* versionText();
};

}  // namespace zv
