#include "engine/platform/CameraFeed.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"
#include "engine/platform/Device.h"
#include "engine/platform/MediaDecoder.h"
#include "engine/platform/RenderTexture.h"
#include "engine/platform/V4l2Devices.h"

#if defined(__ANDROID__)
#include <SDL_system.h>
#endif

namespace eng {

namespace {

constexpr const char* kFileCameraName = "file";

struct FileCamera {
    bool set = false;
    bool none = false;  // "--camera none": a device without any camera
    std::string path;
    int rotation = 0;
    bool mirrored = false;
};

FileCamera& fileCamera() {
    static FileCamera c;
    return c;
}

// Every feed alive, main thread only: a device goes to one feed at a time.
std::vector<CameraFeed*>& feeds() {
    static std::vector<CameraFeed*> list;
    return list;
}

double now() {
    Engine* e = Engine::current();
    return e ? e->time().time() : 0;
}

}  // namespace

CameraFeed::CameraFeed(std::string deviceName, int requestedWidth, int requestedHeight)
    : device_(std::move(deviceName)),
      requestedW_(std::max(0, requestedWidth)),
      requestedH_(std::max(0, requestedHeight)),
      texture_(std::make_shared<RenderTexture>(0, 0)) {
    static const int listening = Device::addFocusListener(&CameraFeed::focusChanged);
    (void)listening;
    feeds().push_back(this);
}

CameraFeed::~CameraFeed() {
    close();
    auto& l = feeds();
    l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

std::vector<CameraDevice> CameraFeed::devices() {
    const FileCamera& f = fileCamera();
    std::vector<CameraDevice> out;
    if (f.none) return out;
    if (f.set) out.push_back({kFileCameraName, false});
#if defined(__linux__) && !defined(__ANDROID__)
    // V4L2 tells nothing of where a camera faces; a desktop's webcam is taken as the rear one.
    for (auto& name : v4l2CaptureDevices())
        out.push_back({std::move(name), false});
#endif
    return out;
}

std::string CameraFeed::defaultDevice() {
    const auto list = devices();
    for (const auto& d : list)
        if (!d.isFrontFacing) return d.name;
    return list.empty() ? std::string() : list.front().name;
}

CameraFeed::Authorization CameraFeed::authorization() {
#if defined(__ANDROID__)
    // FIXME: the permission's state is asked for without a prompt once SDL offers it; until then
    // the prompt answers (it returns at once when the permission is already granted).
    return SDL_AndroidRequestPermission("android.permission.CAMERA") ? Authorization::Granted
                                                                     : Authorization::Denied;
#else
    // Desktop systems have no camera permission of their own (iOS: see docs/PORTING.md).
    return Authorization::Granted;
#endif
}

void CameraFeed::requestAuthorization() {
#if defined(__ANDROID__)
    SDL_AndroidRequestPermission("android.permission.CAMERA");
#endif
}

void CameraFeed::useFileCamera(std::string path, int rotation, bool verticallyMirrored) {
    FileCamera& f = fileCamera();
    f = FileCamera{};
    if (path == "none") {
        f.none = true;
        return;
    }
    f.set = true;
    f.path = std::move(path);
    f.rotation = ((rotation % 360) + 360) % 360;
    f.mirrored = verticallyMirrored;
}

void CameraFeed::clearFileCamera() {
    fileCamera() = FileCamera{};
}

void CameraFeed::focusChanged(bool focused) {
    for (CameraFeed* feed : feeds()) {
        if (!feed->playing_) continue;
        if (!focused && feed->decoder_) {
            // Another app may want the camera while the game is away.
            feed->close();
            feed->suspended_ = true;
        } else if (focused && feed->suspended_) {
            feed->open();
        }
    }
}

void CameraFeed::updateAll(double gameTime, bool fixedClock) {
    for (CameraFeed* feed : feeds())
        feed->update(gameTime, fixedClock);
}

void CameraFeed::play() {
    if (playing_ && decoder_) return;
    // The device passes to this feed: the one that held it lets go first.
    for (CameraFeed* other : feeds())
        if (other != this && other->device_ == device_ && other->playing_) other->stop();
    playing_ = true;
    open();
}

void CameraFeed::close() {
    if (decoder_) {
        texture_->settle();
        texture_->setPending(nullptr, 0);
    }
    decoder_.reset();
}

void CameraFeed::open() {
    close();
    suspended_ = false;
    start_ = now();
    const FileCamera& f = fileCamera();
    MediaDecoder::Options o;
    fromFile_ = f.set && device_ == kFileCameraName;
    if (fromFile_) {
        o.url = f.path;
        o.loop = true;
        mirrored_ = f.mirrored;
        rotation_ = f.rotation;
    } else {
        o.url = device_;
        o.inputFormat = "video4linux2";
        o.live = true;
        o.requestedWidth = requestedW_;
        o.requestedHeight = requestedH_;
        mirrored_ = false;
        rotation_ = 0;
    }
    decoder_ = std::make_shared<MediaDecoder>(o);
}

void CameraFeed::stop() {
    playing_ = false;
    suspended_ = false;
    close();
}

void CameraFeed::update(double gameTime, bool fixedClock) {
    updated_ = false;
    if (!playing_ || !decoder_) return;
    std::shared_ptr<VideoFrame> frame;
    if (fromFile_ && fixedClock) {
        // A file camera shows the picture due at the time since it started, looping. On the
        // fixed clock it is settled as a clip's is (see VideoPlayer::Update): a short wait, then
        // taken when drawn. Its size is the file's from the first frame on, whether the picture
        // is decoded yet or not, so that the screen's layout is the same on every machine.
        const double t = gameTime - start_;
        auto due = decoder_->frameAt(t, MediaDecoder::kPace);
        frame = std::move(due.frame);
        texture_->setPending(due.settled ? nullptr : decoder_, t);
        if (pictureW_ == 0) decoder_->pictureSize(true, pictureW_, pictureH_);
    } else if (fromFile_) {
        frame = decoder_->frameAt(gameTime - start_, std::chrono::milliseconds(0)).frame;
    } else {
        // A real camera shows the newest picture it gave.
        frame = decoder_->newest();
    }
    if (!frame) return;
    pictureW_ = frame->width;
    pictureH_ = frame->height;
    texture_->setFrame(std::move(frame));
    updated_ = true;
    ++pictures_;
}

long CameraFeed::pictures() {
    if (texture_->settle()) ++pictures_;
    return pictures_;
}

bool CameraFeed::hasPicture() {
    return texture_->frame() != nullptr;
}

int CameraFeed::width() const {
    return pictureW_ > 0 && pictureH_ > 0 ? pictureW_ : requestedW_;
}

int CameraFeed::height() const {
    return pictureW_ > 0 && pictureH_ > 0 ? pictureH_ : requestedH_;
}

SDL_Texture* CameraFeed::currentTexture(SDL_Renderer* renderer) {
    return texture_->currentTexture(renderer);
}

}  // namespace eng
