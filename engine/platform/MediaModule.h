#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/MediaModuleApi.h"

namespace eng {

/// The engine's media modules: the libraries that decode clips and read cameras (FFmpeg and its
/// dependencies, a third of the game's memory if loaded at start, though most sessions play no
/// clip). `Clips` plays files (clips, a file standing in for a camera); `Devices` is the same
/// with libavdevice (16 MB more), for a real camera's device input. Each is loaded the first
/// time a decoder's worker needs it, so never on the main thread, and kept for the rest of the
/// session. A load holds the system's library loader for its whole length: a window's frames
/// are held meanwhile (see UiSystem::render), or a frame needing the loader too would wait.
///
/// The module is the game's own file, looked for only where the game put it: beside the
/// executable (the build folder, a portable archive), then in the install prefix's
/// "lib/<package>/" (bin/<package> finds ../lib/<package>/); where the platform has no base path
/// (Android) it is a library of the app's own package, found by its name alone. A build made with
/// ZV_MEDIA_STATIC (iOS, which loads no libraries) links the module in and loads nothing.
///
/// A module that is missing, is not a library, or speaks another version leaves one error line
/// in the log saying so and where it was looked for; every clip and camera then fails the way a
/// broken file does, and the game goes on.
///
/// `ZV_MEDIA_MODULE` (`ZV_MEDIA_DEVICES_MODULE`) in the environment names another file of those
/// folders in place of the module (a plain file name, no folder: testers check the game without
/// its module).
class MediaModule {
  public:
    enum class Kind { Clips, Devices };

    /// Starts loading the module on a thread of its own unless it is loaded or loading (any
    /// thread; returns at once). A decoder asks as it is made, so that `loading()` is true from
    /// that frame on.
    static void startLoading(Kind kind);
    /// The module's table, loading it the first time on a thread of its own and waiting for that
    /// load (any thread but the main one); null when it cannot be loaded, or as soon as `stop`
    /// says so (a decoder going away does not wait for a load to end).
    static const ZvMediaModule* get(Kind kind = Kind::Clips,
                                    const std::function<bool()>& stop = nullptr);
    /// Why it could not be loaded (empty while it could, or before the first try).
    static std::string error(Kind kind = Kind::Clips);
    /// True once the module is loaded (false before the first clip or camera).
    static bool loaded(Kind kind = Kind::Clips);
    /// True while a module is being loaded (any thread).
    static bool loading();

    /// The module's file name on this platform ("libzv_media.so", "libzv_media_devices.so").
    static std::string fileName(Kind kind = Kind::Clips);
    /// The paths tried for `name` by an executable in `base` (ending in '/'; empty: no base
    /// path), in order.
    static std::vector<std::string> candidates(const std::string& base, const std::string& name);
};

}  // namespace eng
