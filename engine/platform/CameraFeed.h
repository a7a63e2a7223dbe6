#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/RawImage.h"

namespace eng {

class MediaDecoder;
class RenderTexture;

/// A camera of the device as the platform lists it.
struct CameraDevice {
    std::string name;
    bool isFrontFacing = false;
};

/// The live image of one of the device's cameras, shown by a raw image.
///
/// On Linux the cameras are the V4L2 devices, listed by asking the kernel and read through the
/// media module (FFmpeg's libavdevice, loaded by the feed's decoding worker); they report
/// themselves as not front-facing. `useFileCamera` (the game's `--camera FILE` option) puts a
/// video file first in the list as the rear camera, played in a loop through the same decoding
/// path, with the rotation and mirroring it is told to report: tests and players without a camera
/// use it. A machine without a camera lists none.
///
/// Before its first picture a feed reports the size it was asked for. Only one feed holds a
/// device: starting a feed stops any other feed of the same device, and losing the focus releases
/// every device until the focus comes back, so a feed made again on regaining the focus never
/// finds its camera busy.
class CameraFeed : public TextureSource {
  public:
    enum class Authorization { Granted, Denied, NotDetermined };

    CameraFeed(std::string deviceName, int requestedWidth, int requestedHeight);
    ~CameraFeed() override;
    CameraFeed(const CameraFeed&) = delete;
    CameraFeed& operator=(const CameraFeed&) = delete;

    static std::vector<CameraDevice> devices();
    /// The camera the platform uses by default: the first rear camera, else the first one.
    static std::string defaultDevice();
    /// Whether the player allowed the game to use the camera (always on desktop).
    static Authorization authorization();
    /// Raises the platform's permission prompt where there is one.
    static void requestAuthorization();

    /// A video file as the default (rear) camera; `rotation` in degrees (0, 90, 180, 270).
    static void useFileCamera(std::string path, int rotation, bool verticallyMirrored);
    static void clearFileCamera();
    /// The platform lost (false) or regained (true) the focus.
    static void focusChanged(bool focused);
    /// Takes the picture due now into every playing feed (the host, once per frame).
    static void updateAll(double gameTime, bool fixedClock);

    const std::string& deviceName() const { return device_; }
    void play();
    void stop();
    bool isPlaying() const { return playing_; }
    /// The picture's size: the requested size until the first picture is due (on the fixed
    /// clock, the first frame after `play`; else when it arrives).
    int width() const;
    int height() const;
    bool videoVerticallyMirrored() const { return mirrored_; }
    int videoRotationAngle() const { return rotation_; }
    /// True when a new picture of the camera came in this frame.
    bool didUpdateThisFrame() const { return updated_; }
    bool hasPicture();
    /// Pictures received since the feed was made (on the fixed clock, the one due now counts as
    /// soon as it is decoded, even if no frame took it yet).
    long pictures();

    SDL_Texture* currentTexture(SDL_Renderer* renderer) override;

  private:
    void open();
    void close();
    void update(double gameTime, bool fixedClock);
    std::string device_;
    int requestedW_, requestedH_;
    bool playing_ = false;
    bool suspended_ = false;
    bool updated_ = false;
    bool mirrored_ = false;
    int rotation_ = 0;
    bool fromFile_ = false;
    double start_ = 0;
    long pictures_ = 0;
    int pictureW_ = 0, pictureH_ = 0;  // of the picture due (0: none yet)
    std::shared_ptr<MediaDecoder> decoder_;
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace eng
