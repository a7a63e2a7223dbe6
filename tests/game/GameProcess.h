#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace zvtest {

/// The built game running offscreen as its own process, played one command at a time through
/// its standard input: between two commands it waits for the next, so a test can stop it at an
/// exact moment of the game, as a player's phone stops a game it kills.
class GameProcess {
  public:
    /// Starts the game on `dataDir`; `lang` ("es", "en" or "") is the first-start choice.
    explicit GameProcess(const std::string& dataDir, const std::string& lang = "");
    /// A game still running is killed.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    /// Sends driver commands (one or more lines) without waiting for them.
    void Send(const std::string& _commands);
    /// Sends one command that answers with one line and gives that line: every command sent
    /// before it has run by then. "" when the game ended first.
    std::string Ask(const std::string& _command);
    /// SIGKILL, as a phone kills an app: nothing of the game runs after it.
    void Kill();
    /// Closes the game's input and waits for it to end: its exit status.
    int Finish();

    bool Running() const { return pid_ > 0; }
    /// Standard error of the game so far.
    std::string Log() const;

  private:
    std::string ReadLine();

    pid_t pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string pending_;
    std::string logFile_;
};

}  // namespace zvtest
