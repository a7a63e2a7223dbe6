// The game binary's command line as a player or a script sees it: --help and --version answer and
// stop, every bad option or value says what is wrong and exits with status 2, and a data folder
// that cannot be made is reported while the game goes on without keeping progress.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <sys/wait.h>

namespace {

struct Outcome {
    int status = -1;
    std::string out;  // standard output and standard error together
};

Outcome Launch(const std::string& arguments, const std::string& audio = "dummy",
               const std::string& binary = ZV_GAME_BINARY) {
    const std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=" + audio + " '" +
                                binary + "' " + arguments + " 2>&1 </dev/null";
    Outcome o;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return o;
    std::array<char, 4096> buffer;
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        o.out.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

TEST(CommandLine, HelpListsEveryOptionOnALineOfItsOwn) {
    const Outcome o = Launch("--help");
    EXPECT_EQ(o.status, 0);
    for (const char* option :
         {"--data-dir DIR", "--lang es|en", "--offscreen", "--real-clock", "--script FILE|-",
          "--size WxH", "--layout NAME", "--simulate-gyro", "--help", "--version"})
        EXPECT_NE(o.out.find(std::string("\n  ") + option), std::string::npos) << option << "\n"
                                                                               << o.out;
}

TEST(CommandLine, VersionPrintsTheGameAndItsVersion) {
    const Outcome o = Launch("--version");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("zorvik2 ", 0), 0u) << o.out;
    EXPECT_NE(o.out.find('.'), std::string::npos) << o.out;
}

TEST(CommandLine, BadOptionsAndValuesExitWithStatusTwoAndSayWhy) {
    const struct {
        const char* arguments;
        const char* says;
    } cases[] = {
        {"--lang fr", "--lang takes es or en, not 'fr'"},
        {"--size 10x", "--size takes WIDTHxHEIGHT"},
        {"--size 0x100", "--size takes WIDTHxHEIGHT"},
        {"--size 10x20junk", "--size takes WIDTHxHEIGHT"},
        {"--bogus", "unknown option --bogus"},
        {"--data-dir", "--data-dir needs a value"},
        {"--offscreen=yes", "--offscreen takes no value"},
        {"--real-clock", "--real-clock goes with --offscreen"},
        {"--offscreen --real-clock=yes", "--real-clock takes no value"},
    };
    for (const auto& c : cases) {
        const Outcome o = Launch(c.arguments);
        EXPECT_EQ(o.status, 2) << c.arguments;
        EXPECT_NE(o.out.find(c.says), std::string::npos) << c.arguments << "\n" << o.out;
        EXPECT_NE(o.out.find("--help"), std::string::npos) << c.arguments;
    }
}

// A short script that reaches the home screen, one file per test (tests run in parallel).
std::string HomeScript(const std::string& name) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / (name + ".txt");
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs("waitscene 1\nvisible #IconoRunner\nquit\n", f);
        std::fclose(f);
    }
    return path.string();
}

TEST(CommandLine, ValuesMayFollowAnEqualsSign) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "zv-cli-equals";
    std::filesystem::remove_all(dir);
    const Outcome o = Launch("--offscreen --lang=en --size=540x960 --data-dir=" + dir.string() +
                             " --script=" + HomeScript("zv-cli-equals"));
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("true"), std::string::npos) << o.out;
}

TEST(CommandLine, AnUncreatableDataFolderIsReportedAndTheGameGoesOn) {
    // A folder below a plain file can never be made.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "zv-cli-file";
    std::filesystem::remove_all(file);
    if (FILE* f = std::fopen(file.c_str(), "w")) std::fclose(f);
    const Outcome o = Launch("--offscreen --lang en --data-dir " + (file / "sub").string() +
                             " --script " + HomeScript("zv-cli-nofolder"));
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("cannot be created"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("true"), std::string::npos) << "the phone should still open\n" << o.out;
}

// A machine without sound says so once, in the game's words, and plays on.
TEST(CommandLine, NoAudioDeviceIsOneQuietLine) {
    const Outcome o =
        Launch("--offscreen --lang en --data-dir " +
                   (std::filesystem::temp_directory_path() / "zv-cli-noaudio").string() +
                   " --script " + HomeScript("zv-cli-noaudio"),
               "no-such-driver");
    EXPECT_EQ(o.status, 0) << o.out;
    size_t lines = 0;
    for (size_t at = o.out.find("no audio device: playing without sound"); at != std::string::npos;
         at = o.out.find("no audio device", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << o.out;
    EXPECT_EQ(o.out.find("ALSA lib"), std::string::npos) << o.out;
}

// A game copied away from its content names the folders it looked in, and still does not crash.
TEST(CommandLine, MissingContentNamesWhereItLooked) {
    namespace fs = std::filesystem;
    const fs::path alone = fs::temp_directory_path() / "zv-cli-alone";
    fs::remove_all(alone);
    fs::create_directories(alone / "bin");
    fs::copy_file(ZV_GAME_BINARY, alone / "bin" / "zorvik2");
    // A few frames only: without content no scene comes.
    const fs::path script = alone / "frames.txt";
    if (FILE* f = std::fopen(script.c_str(), "w")) {
        std::fputs("frames 3\nquit\n", f);
        std::fclose(f);
    }
    const Outcome o = Launch("--offscreen --lang en --data-dir " + (alone / "data").string() +
                                 " --script " + script.string(),
                             "dummy", (alone / "bin" / "zorvik2").string());
    EXPECT_NE(o.out.find("no content folder found; looked in " + (alone / "bin").string() +
                         "/content/, " + (alone / "bin").string() + "/../share/zorvik2/"),
              std::string::npos)
        << o.out;
    EXPECT_LT(o.status, 128) << "a signal ended the game\n" << o.out;
}

}  // namespace
