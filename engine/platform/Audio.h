#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace eng {

/// The audio device and its mixing channels, shared by every AudioSource.
///
/// The device opens on first use (or on init()). When it cannot be opened the game carries on
/// silently: sources accept every call, and one log line says so. Every play request, heard or
/// not, is written to a process-wide log so that tests and the offscreen backend can tell which
/// sounds the game asked for. Main thread only.
class Audio {
  public:
    /// The kinds of call recorded in the played log.
    enum class Call { Play, OneShot, Pause, Resume, Stop };

    /// One recorded call: the asset name of the clip (empty when the source had none).
    struct Played {
        std::string clip;
        Call call = Call::Play;
        bool operator==(const Played&) const = default;
    };

    /// Opens the device if that has not been tried yet. True when sound can be heard.
    static bool init();

    /// Stops every channel, frees decoded clips and closes the device; the next use opens it
    /// again.
    static void shutdown();

    /// True when the device is open (sound is really mixed).
    static bool deviceOpen();

    /// The game goes to the background: every channel that is heard now pauses where it is.
    /// What the game had paused itself stays as it was.
    static void suspend();
    /// Back in the foreground: the channels suspend() paused go on from where they were (those
    /// stopped or taken by another sound meanwhile stay quiet).
    static void resumeSuspended();
    /// The clips mixing sound now (playing and not paused), by asset name, in name order; none
    /// without a device.
    static std::vector<std::string> heard();

    /// Calls recorded since the start or the last clearPlayedLog(), oldest first. The log keeps
    /// the most recent few thousand entries.
    static const std::vector<Played>& playedLog();
    static void clearPlayedLog();

    /// How many times `clip` was recorded with `call`.
    static int countPlayed(const std::string& clip, Call call);

    /// "play", "oneshot", "pause", "resume" or "stop".
    static const char* callName(Call call);

    // For AudioSource and AudioClip.

    /// Records a call in the played log.
    static void record(Call call, const std::string& clip);

    /// Starts `chunk` (the asset `clip`) on a free channel at `volume` (0..1), looping forever
    /// when `loop`.
    /// Returns the channel, or -1 when there is no device or no channel could be found; `token`
    /// receives the proof of ownership that owns() checks.
    static int start(Mix_Chunk* chunk, bool loop, float volume, uint64_t& token,
                     const std::string& clip = {});

    /// True while `channel` has not been taken by a later start() since it returned `token`.
    static bool owns(int channel, uint64_t token);

    /// The mixer volume (0..128) for a 0..1 volume.
    static int mixerVolume(float volume);
};

}  // namespace eng
