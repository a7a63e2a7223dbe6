/*
 * Saves what one test launch was given and what it answered as three files sharing a number, in a
 * folder named after the running test. The number comes from the scripts already in the folder, so
 * repeated launches of a test add up instead of replacing each other. Files the options point to
 * are copied in first and their words rewritten, and the three texts follow.
 */
#include "tests/game/LaunchRecording.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zvtest {

namespace {

namespace fs = std::filesystem;

// "Suite/Test.Name/0" as one folder name.
std::string TestFolderName() {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "none";
    for (char& c : name)
        if (c == '/') c = '_';
    return name;
}

bool Write(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

void LaunchRecording::record(const std::string& script, const std::string& lang,
                             const std::string& extra, const std::string& output) {
    const char* root = std::getenv("ZV_RECORD_LAUNCHES");
    if (!root || !*root) return;
    const fs::path folder = fs::path(root) / TestFolderName();
    std::error_code ec;
    fs::create_directories(folder, ec);
    int launch = 0;
    // Takes the first number without a script: with 0.script and 1.script there, this launch is 2.
    while (fs::exists(folder / (std::to_string(launch) + ".script")))
        ++launch;
    const std::string n = std::to_string(launch);
    std::ostringstream args;
    if (!lang.empty()) args << "--lang\n" << lang << '\n';
    std::istringstream words(extra);
    for (std::string word; words >> word;) {
        // A file of the test's own (a clip in a temporary folder) would be gone by the replay.
        if (fs::is_regular_file(word, ec)) {
            const std::string copy = n + "-" + fs::path(word).filename().string();
            fs::copy_file(word, folder / copy, fs::copy_options::overwrite_existing, ec);
            word = "@" + copy;
        }
        args << word << '\n';
    }
    // The script goes last because its presence is what marks a number as taken. The || stops at
    // the first failure, so a launch whose .args or .out fails leaves its number free for the next
    // one.
    if (!Write(folder / (n + ".args"), args.str()) || !Write(folder / (n + ".out"), output) ||
        !Write(folder / (n + ".script"), script))
        std::fprintf(stderr, "launch recording: could not write %s\n", folder.c_str());
}

}  // namespace zvtest
