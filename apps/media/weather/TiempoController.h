#pragma once

#include <memory>
#include <string>
#include <vector>

#include "apps/framework/App.h"
#include "engine/core/Sequence.h"

namespace eng {
class Object;
class RawImage;
class RenderTexture;
class VideoPlayer;
}  // namespace eng

namespace zv {

/// The weather app: with the phone's mobile data on it shows its forecast; with them off, each
/// opening plays the first clip in the app's screen and, when it ends, reports the access failure
/// whose accept leaves the app.
class TiempoController : public eng::ComponentOf<TiempoController, App> {
  public:
    static constexpr const char* kTypeName = "TiempoController";
    static constexpr int kAncho = 1080, kAlto = 1920;

    eng::RawImage* raw = nullptr;
    eng::VideoPlayer* videoPlayer = nullptr;
    std::vector<std::string> clips;
    eng::Object* video = nullptr;
    /// The week's forecast, which the clip's card covers whole once shown: it is hidden then,
    /// so that no frame of the clip draws a large see-through card and its six lines unseen.
    eng::Object* semana = nullptr;

    void AppEnable() override;
    void OpenPanelPistas(std::string _tipoPista) override { App::OpenPanelPistas(_tipoPista); }
    void Pistas() override {}

    void OpenVideo(int position);
    std::shared_ptr<eng::RenderTexture> CreateRenderTexture();
    void VideoFinished(eng::VideoPlayer& _player);

  private:
    eng::Sequence VideoCorotine(int position);
    uint64_t listener_ = 0;
};

}  // namespace zv
