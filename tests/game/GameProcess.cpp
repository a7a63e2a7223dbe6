/*
 * Starts the game as a child process with one pipe into its standard input and another out of its
 * standard output, while its standard error goes to a log file. Commands go down the first pipe
 * through Send, and Ask then takes the next line from the second through ReadLine, which keeps
 * surplus bytes in pending_ for later calls. A positive pid_ means a child not yet waited for;
 * Kill and Finish both wait for it and reset pid_, so whichever comes second finds no process
 * left.
 */
#include "tests/game/GameProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zvtest {

namespace {

// Long enough for a slow sanitizer build to play a few seconds of game; a game that says
// nothing for this long is stuck.
constexpr int kAnswerTimeoutMs = 120000;

}  // namespace

GameProcess::GameProcess(const std::string& dataDir, const std::string& lang) {
    namespace fs = std::filesystem;
    fs::create_directories(dataDir);
    // The log lies beside the data directory, not in it: "run/x/../data" gives
    // "run/data.process.log".
    logFile_ = fs::path(dataDir).lexically_normal().string() + ".process.log";
    int in[2], out[2];
    if (::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    // Everything the child needs is made before the fork: after it, only calls that are safe
    // in a copy of a threaded process.
    std::vector<std::string> args = {ZV_GAME_BINARY, "--offscreen", "--data-dir",
                                     dataDir,        "--script",    "-"};
    if (!lang.empty()) {
        args.push_back("--lang");
        args.push_back(lang);
    }
    // These pointers lead into the strings of args, which must stay unchanged until execve.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env = {"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        // An inherited value is dropped so that the list holds one entry for each driver, the one
        // set above.
        if (entry.rfind("SDL_VIDEODRIVER=", 0) != 0 && entry.rfind("SDL_AUDIODRIVER=", 0) != 0)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        const int log = ::open(logFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) ::dup2(log, STDERR_FILENO);
        ::close(in[0]);
        ::close(in[1]);
        ::close(out[0]);
        ::close(out[1]);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    // The parent has closed its copy of the child's output end by now; if it stayed open, ReadLine
    // would never see end of file.
    if (child < 0) {
        ::close(in[1]);
        ::close(out[0]);
        return;
    }
    pid_ = child;
    input_ = in[1];
    output_ = out[0];
    // A game that has ended must not take the test down with it when it is sent more.
    ::signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess() {
    Kill();
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
    std::error_code ec;
    std::filesystem::remove(logFile_, ec);
}

void GameProcess::Send(const std::string& _commands) {
    if (input_ < 0) return;
    std::string text = _commands;
    if (text.empty() || text.back() != '\n') text += '\n';
    // A pipe may take only part of the text, so the loop goes on from the first unwritten byte.
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(input_, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

std::string GameProcess::Ask(const std::string& _command) {
    Send(_command);
    return ReadLine();
}

std::string GameProcess::ReadLine() {
    for (;;) {
        // Reads don't follow line ends: after "true\nfal" this gives "true" and keeps "fal" until
        // the rest arrives.
        const size_t end = pending_.find('\n');
        if (end != std::string::npos) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            return line;
        }
        if (output_ < 0) return "";
        pollfd p{output_, POLLIN, 0};
        // The limit covers one wait for bytes, not the whole line.
        if (::poll(&p, 1, kAnswerTimeoutMs) <= 0) return "";
        char buffer[4096];
        const ssize_t n = ::read(output_, buffer, sizeof buffer);
        if (n <= 0) return "";
        pending_.append(buffer, static_cast<size_t>(n));
    }
}

void GameProcess::Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
}

int GameProcess::Finish() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    if (pid_ <= 0) return -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    // An end by signal gives -1, as does a game that never started or was already waited for.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string GameProcess::Log() const {
    std::ifstream in(logFile_);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace zvtest
