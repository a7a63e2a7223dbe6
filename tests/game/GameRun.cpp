/*
 * Runs the game as a child process through the shell and turns what it leaves behind into a
 * GameRun. The driver script goes in by file, standard output comes back through a pipe and
 * standard error through a log file. Both files are named after the data folder, so two launches
 * on the same folder must not overlap. A launch on the built binary is the general launch with its
 * path filled in.
 */
#include "tests/game/GameRun.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "tests/game/LaunchRecording.h"

namespace zvtest {

namespace {

// Wraps text as one shell word. A single quote can't stand inside single quotes, so each one
// closes the quoting, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

GameRun GameRun::play(const std::string& dataDir, const std::string& script,
                      const std::string& lang, const std::string& extra) {
    return playCopy(ZV_GAME_BINARY, dataDir, script, lang, extra);
}

GameRun GameRun::playCopy(const std::string& game, const std::string& dataDir,
                          const std::string& script, const std::string& lang,
                          const std::string& extra) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir);
    // Script and log live beside the data folder, not in it: the game owns its folder.
    const std::string base = fs::path(dataDir).lexically_normal().string();
    const std::string scriptFile = base + ".script";
    const std::string logFile = base + ".log";
    {
        // The inner scope closes the stream, which flushes the script to disk before the game
        // starts reading it.
        std::ofstream out(scriptFile, std::ios::trunc);
        out << script;
    }
    std::string command = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + Quoted(game) +
                          " --offscreen --data-dir " + Quoted(dataDir) + " --script " +
                          Quoted(scriptFile);
    if (!lang.empty()) command += " --lang " + lang;
    // Left unquoted so that the shell splits it: one string can carry several options.
    if (!extra.empty()) command += " " + extra;
    command += " 2>" + Quoted(logFile);

    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    // Without a process the result keeps its defaults: exit code -1, no lines and an empty log.
    if (!pipe) return run;
    std::string output;
    std::array<char, 4096> buffer;
    // Reads until the game closes its output. Waiting for its exit first could hang both sides
    // once the pipe is full.
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        output.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // The wait status is not the exit code itself: an exit with 3 has to be unpacked to give 3,
    // and an ending that isn't a normal exit gives -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    LaunchRecording::record(script, lang, extra, output);
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(line);
    run.log = ReadAll(logFile);
    std::error_code ec;
    // With an error code, a file that can't be removed doesn't throw and lose the result of the
    // run.
    fs::remove(scriptFile, ec);
    fs::remove(logFile, ec);
    return run;
}

std::vector<std::string> GameRun::errors() const {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test: a
    // line with "error:" further in is not taken.
    for (const std::string& line : lines)
        if (line.rfind("error:", 0) == 0) out.push_back(line);
    return out;
}

std::string GameRun::transcript() const {
    std::string out;
    for (const std::string& line : lines)
        out += line + "\n";
    return out + "--- log ---\n" + log;
}

}  // namespace zvtest
