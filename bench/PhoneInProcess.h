#pragma once

// The game's phone in the benchmark process: the real host on the offscreen backend, the real
// content and component table, played through the real input path by the automation driver.
// What a benchmark measures on it is what a player's frame costs, not a stand-in screen.

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "apps/chat/DB_Connection.h"
#include "engine/backend/Host.h"
#include "engine/core/FrameDirty.h"
#include "engine/core/Scene.h"
#include "engine/driver/AutomationDriver.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Storage.h"
#include "engine/ui/BackKeyButton.h"
#include "shell/MobileController.h"
#include "tests/platform/TempFolder.h"

namespace zvbench {

inline std::string contentText(const std::string& name) {
    std::ifstream in(std::string(ZV_CONTENT_DIR) + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::vector<std::string> contentMatches(const std::string& name, const std::string& re) {
    const std::string text = contentText(name);
    const std::regex pattern(re);
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
         it != std::sregex_iterator(); ++it)
        found.push_back((*it)[1].str());
    return found;
}

/// The home screen's icons that open an app screen ("IconoNotas"), read from its layout so that
/// apps added later are measured too.
inline std::vector<std::string> appIcons() {
    return contentMatches(
        "layouts/home.xml",
        R"re(<object name="(Icono\w+)"[^>]*>(?:\s*<(?!object|/object|Button)[^>]*>)*\s*<Button onClick="#Movil\.Open\w*\(#App)re");
}

/// The chat keys of the chat app's list ("Julia").
inline std::vector<std::string> chatKeys() {
    return contentMatches("layouts/apps/chat.xml", R"re(keyBBDD="(\w+)")re");
}

/// The progress keys of every app's lock opened (and the private box's and documents' inner
/// locks): a player late in the story, for whom every screen shows what is behind its lock.
inline const std::vector<std::string>& everyLockOpen() {
    static const std::vector<std::string> keys = {
        "ZV2_GALERIA",        "ZV2_NOTAS",          "ZV2_DOCUMENTOS", "ZV2_RECETAS",
        "ZV2_MUSICA",         "ZV2_DROPBOX",        "ZV2_TELEFONO",   "ZV2_MAPAS",
        "ZV2_CORREO",         "ZV2_INTERNET",       "DOC_BLOQUEADO",  "DROPBOX_BLOQUEADO1",
        "DROPBOX_BLOQUEADO2", "ZV2_AJUSTES_INTERNO"};
    return keys;
}

/// Unlocks the phone from its lock screen, as both fingers do.
inline const char* const kUnlock =
    "down 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nwait 0.5\nup 0\nup 1\nwait 0.5\n";

class PhoneInProcess {
  public:
    struct Options {
        int width = 1080, height = 1920;
        /// Rows added to a chat's history before the phone starts (a long final phase).
        std::string lengthenChat;
        int chatRows = 0;
        /// Progress flags stored before the phone starts (apps whose locks are already open).
        std::vector<std::string> keys;
        /// A chat history (zv2.db) the player already has, instead of the packaged one.
        std::string chatDatabase;
        /// On the wall clock, as a player's phone runs (pictures come back in the background, a
        /// clip's picture not ready is not waited for, `wait` takes real seconds), instead of
        /// the fixed 1/30 s step.
        bool realClock = false;

        bool operator==(const Options&) const = default;
    };

    explicit PhoneInProcess(const Options& options) {
        eng::Assets::setRoot(ZV_CONTENT_DIR);
        const std::string data = folder_.file("datos");
        std::filesystem::create_directories(data);
        std::error_code ec;
        if (!options.chatDatabase.empty() &&
            !std::filesystem::copy_file(options.chatDatabase, data + "/zv2.db", ec))
            return;
        host_ = std::make_unique<eng::Host>(eng::Host::Options{true, options.width, options.height,
                                                               data, false, options.realClock});
        if (!host_->ok()) return;
        // A returning player with the two gates of solved puzzles open: every screen opens.
        eng::Preferences& prefs = host_->preferences();
        prefs.setInt("IDIOMA_SELECCIONADO", 0);
        prefs.setInt("ZV2_INIT", 1);
        prefs.setInt("DROPBOX_BLOQUEADO2", 1);
        prefs.setInt("ZV2_MAPAS", 1);
        for (const std::string& key : options.keys)
            prefs.setInt(key, 1);
        prefs.save();
        eng::registerEngineWidgets(registry_);
        zv::registerGameComponents(registry_);
        host_->engine().scenes().registerScene(1, [this](eng::LoadProgress&) {
            auto scene = std::make_unique<eng::Scene>("Movil");
            eng::LayoutLoader loader(registry_);
            eng::LayoutResult r = loader.load("layouts/main.xml");
            if (r.root) scene->root().addChild(std::move(r.root));
            return scene;
        });
        if (!host_->engine().scenes().loadScene(1)) return;
        driver_ = std::make_unique<eng::AutomationDriver>(
            eng::AutomationDriver::Parts{host_->engine(), host_->ui(), host_->events(),
                                         host_->preferences(), [this] { return timedStep(); },
                                         host_->backend().renderer()},
            out_);
        host_->step();
        ok_ = play(kUnlock);
        if (ok_ && !options.lengthenChat.empty())
            ok_ = lengthen(options.lengthenChat, options.chatRows);
    }

    ~PhoneInProcess() {
        driver_.reset();
        host_.reset();
        eng::Storage::useDefaultFolder();
    }

    bool ok() const { return ok_; }
    eng::Host& host() { return *host_; }
    eng::Scene& scene() { return *host_->engine().scenes().current(); }

    /// Where a finger would touch the object's middle, with the screen laid out as shown; a
    /// benchmark takes it before its clock starts and taps there with `tapAt`.
    eng::Vec2 screenPointOf(eng::Object& object) {
        host_->ui().layout(scene());
        return host_->ui().canvasToScreen(object.rect().worldRect().center());
    }
    /// A tap (down and up) queued for the next frame.
    void tapAt(eng::Vec2 at) {
        host_->events().queue({eng::InputEvent::Kind::PointerDown, 0, at, {}});
        host_->events().queue({eng::InputEvent::Kind::PointerUp, 0, at, {}});
    }

    /// Plays driver commands; false when one of them failed.
    bool play(const std::string& script) {
        const int before = driver_->failures();
        std::istringstream in(script);
        driver_->runScript(in);
        return driver_->failures() == before;
    }

    /// What the driver answers to one command, without the line break.
    std::string answer(const std::string& command) {
        const size_t before = out_.str().size();
        play(command + "\n");
        std::string said = out_.str().substr(before);
        while (!said.empty() && said.back() == '\n')
            said.pop_back();
        return said;
    }

    /// On the home screen, in the foreground, with no app open and no dialog over it.
    bool atHome() {
        const zv::MobileController* movil = zv::MobileController::telefono;
        return movil && !movil->getCurrentApp() &&
               !scene().root().getComponentInChildren<eng::BackKeyButton>() &&
               answer("app") == "foreground";
    }

    /// Back on the home screen as the back key takes a player there (a dialog closed, then the
    /// app's own screens); false when a few presses did not get there.
    bool backHome() {
        for (int press = 0; press < 4; ++press) {
            if (atHome()) return true;
            if (!play("key back\nwait 0.5\n")) return false;
        }
        return atHome();
    }

    /// The driver's last "error: ..." line, for a benchmark's failure message.
    std::string lastError() const {
        const std::string all = out_.str();
        const size_t at = all.rfind("error:");
        return at == std::string::npos ? "" : all.substr(at, all.find('\n', at) - at);
    }

    /// One frame in which everything is laid out and drawn again, as while something moves.
    void redrawnFrame() {
        host_->ui().forceRedraw();
        eng::FrameDirty::mark();
        host_->step();
    }

    /// The longest frame (update and draw) since the last call, in seconds: what the player's
    /// busiest moment of the commands played meanwhile costs.
    double takeSlowestFrame() {
        const double slowest = slowest_;
        slowest_ = 0;
        return slowest;
    }
    /// The same in the main thread's processor time: what the frame itself costs, steadier than
    /// the wall clock on a busy machine (where the wall time also counts waiting for a core).
    double takeSlowestFrameCpu() {
        const double slowest = slowestCpu_;
        slowestCpu_ = 0;
        return slowest;
    }

  private:
    static double threadCpuSeconds() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }

    bool timedStep() {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        const bool running = host_->step();
        slowestCpu_ = std::max(slowestCpu_, threadCpuSeconds() - cpuStart);
        slowest_ = std::max(
            slowest_,
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return running;
    }

    // Played rows are added to the running phone's history, as the replies of a long final
    // phase are (the history kept at a start follows the saved progress): the game's own
    // messages of every chat in turn, so that the long chat has their lengths and words, not
    // one line said again and again.
    bool lengthen(const std::string& chat, int rows) {
        auto* store = scene().root().getComponentInChildren<zv::DB_Connection>(true);
        if (!store) return false;
        std::vector<zv::Witzapp> said;
        for (const std::string& key : chatKeys())
            for (zv::Witzapp& row : store->ObtenerChat(key, 0))
                if (row.tipo == 0 || row.tipo == 1) said.push_back(std::move(row));
        if (said.empty()) return false;
        const int shown = static_cast<int>(store->ObtenerChat(chat, 0).size());
        for (int i = shown; i < rows; ++i) {
            const zv::Witzapp& row = said[static_cast<size_t>(i) % said.size()];
            if (!store->InsertarLinea(row.mensaje_es, row.mensaje_en, chat, i % 2)) return false;
        }
        return true;
    }

    eng::testing::TempFolder folder_;
    std::unique_ptr<eng::Host> host_;
    eng::ComponentRegistry registry_;
    std::ostringstream out_;
    std::unique_ptr<eng::AutomationDriver> driver_;
    bool ok_ = false;
    double slowest_ = 0;
    double slowestCpu_ = 0;
};

}  // namespace zvbench
