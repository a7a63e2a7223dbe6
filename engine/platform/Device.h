#pragma once

#include <functional>
#include <string>
#include <vector>

namespace eng {

/// What the game may ask of the device: screen metrics, the platform, the system browser,
/// quitting. The backend fills in the metrics at start; the offscreen backend records URLs.
class Device {
  public:
    enum class Platform { Desktop, Android, IOS };

    static Platform platform();
    static const char* platformName();

    static int screenWidth();
    static int screenHeight();
    /// Dots per inch, or 0 when the platform cannot tell (offscreen, Xvfb).
    static float dpi();
    static void setScreen(int width, int height, float dpi);

    /// Opens a link in the system browser. A failure changes nothing and is only logged.
    static void openUrl(const std::string& url);
    /// Every link asked for in this run (the offscreen backend opens nothing).
    static const std::vector<std::string>& openedUrls();
    static void setRecordOnly(bool recordOnly);

    /// Listeners told when the application loses (false) or regains (true) the focus; on a
    /// phone that is leaving the game for another app and coming back.
    using FocusListener = std::function<void(bool)>;
    static int addFocusListener(FocusListener listener);
    static void removeFocusListener(int id);
    /// The platform (or a script) reports a change of focus.
    static void notifyFocus(bool focused);

    /// Leaves the game for the phone's home screen, progress kept, as the back key does at the
    /// root of an Android app (the platform then reports the game in the background). On the
    /// desktop nothing happens; offscreen the game goes to the background as on a phone.
    static void moveToBackground();
    /// How many times moveToBackground() was asked for in this run.
    static int backgroundRequests();
    /// What moves the game's window to the background (set by the window backend).
    static void setBackgroundHandler(std::function<void()> handler);

    /// Asks the host to end the application after this frame.
    static void quit();
    static bool quitRequested();
};

}  // namespace eng
