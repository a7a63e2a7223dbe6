#pragma once

#include <functional>

namespace eng {

/// The application's life on a phone, as the platform reports it: going to the background (the
/// home button, a call, another app; a desktop window minimised), coming back, and the system
/// running short of memory. The host reacts (saves, pauses sound and the clock, stops drawing,
/// lets go of the camera and sensors, drops what can be reloaded); a script can play the same
/// moments through the driver's `app` command.
class AppLifecycle {
  public:
    enum class Event { EnterBackground, EnterForeground, LowMemory };
    using Listener = std::function<void(Event)>;

    static int addListener(Listener listener);
    static void removeListener(int id);

    /// The platform reports a moment of the application's life. Going to the background twice
    /// (a phone sends "will" and "did") tells the listeners once, and so does coming back.
    static void notify(Event event);
    /// True between going to the background and coming back.
    static bool inBackground();
};

}  // namespace eng
