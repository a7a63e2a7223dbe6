#pragma once

#include <string>
#include <vector>

namespace zvtest {

/// One launch of the built game, offscreen, played by a driver script: what a player's session
/// from start to quit is. The data folder carries the progress from one launch to the next.
struct GameRun {
    int exitCode = -1;
    /// The driver's answers, one per line (standard output).
    std::vector<std::string> lines;
    /// Standard error: the game's log.
    std::string log;

    /// Runs the game on `dataDir` with `script`; `lang` ("es", "en" or "") is the first-start
    /// choice made for the player; `extra` are more options of the game ("--simulate-gyro").
    static GameRun play(const std::string& dataDir, const std::string& script,
                        const std::string& lang = "", const std::string& extra = "");
    /// The same with another copy of the game (`game`, with its content beside it).
    static GameRun playCopy(const std::string& game, const std::string& dataDir,
                            const std::string& script, const std::string& lang = "",
                            const std::string& extra = "");

    /// Lines that start with "error:".
    std::vector<std::string> errors() const;
    /// Every line, for failure messages.
    std::string transcript() const;
};

}  // namespace zvtest
