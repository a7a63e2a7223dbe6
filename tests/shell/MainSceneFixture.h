#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/backend/Host.h"
#include "engine/core/Scene.h"
#include "engine/driver/AutomationDriver.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/EngineWidgets.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/platform/Assets.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Preferences.h"
#include "shell/MobileController.h"
#include "tests/platform/TempFolder.h"

namespace zvtest {

/// The real phone scene (layouts/main.xml) running offscreen in the test process, for the shell
/// services that no icon reaches yet: code calls them as the apps will, and the driver taps and
/// waits on the real input path and clock. A returning player's phone: language chosen, intro seen.
class MainSceneFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::Assets::setRoot(ZV_CONTENT_DIR);
        {
            eng::Preferences prefs = eng::Preferences::open(folder_.path());
            prefs.setInt("IDIOMA_SELECCIONADO", idioma());
            prefs.setInt("ZV2_INIT", 1);
            prefs.save();
        }
        host_ = std::make_unique<eng::Host>(eng::Host::Options{true, 0, 0, folder_.path()});
        ASSERT_TRUE(host_->ok());
        eng::registerEngineWidgets(registry_);
        zv::registerGameComponents(registry_);
        host_->engine().scenes().registerScene(1, [this](eng::LoadProgress&) {
            eng::LayoutLoader loader(registry_);
            eng::LayoutResult r = loader.load("layouts/main.xml");
            EXPECT_TRUE(r.ok()) << r.errors.report();
            EXPECT_TRUE(r.partFaults.empty()) << r.partFaults.report();
            auto scene = std::make_unique<eng::Scene>("Movil");
            if (r.root) scene->root().addChild(std::move(r.root));
            return scene;
        });
        ASSERT_TRUE(host_->engine().scenes().loadScene(1));
        ASSERT_NE(zv::MobileController::controller, nullptr);
        driver_ = std::make_unique<eng::AutomationDriver>(
            eng::AutomationDriver::Parts{host_->engine(), host_->ui(), host_->events(),
                                         host_->preferences(), [this] { return host_->step(); },
                                         host_->backend().renderer()},
            out_);
        // Past the lock screen, as a player opens it: a finger on each pad at once.
        Jugar("frames 2\ndown 0 #HuellaIzquierda\ndown 1 #HuellaDerecha\nup 1\nup 0\n");
        eng::Audio::clearPlayedLog();
    }

    void TearDown() override {
        driver_.reset();
        host_.reset();
    }

    virtual int idioma() const { return 1; }

    zv::MobileController& movil() { return *zv::MobileController::telefono; }

    /// Runs script lines through the driver; gives the lines it answered.
    std::vector<std::string> Jugar(const std::string& script) {
        out_.str("");
        std::istringstream in(script);
        driver_->runScript(in);
        std::vector<std::string> lines;
        std::istringstream answers(out_.str());
        for (std::string line; std::getline(answers, line);)
            lines.push_back(line);
        return lines;
    }

    /// The single answer of one driver command.
    std::string Una(const std::string& command) {
        const std::vector<std::string> lines = Jugar(command + "\n");
        return lines.size() == 1 ? lines[0] : "(" + std::to_string(lines.size()) + " lines)";
    }

    int Sonado(const std::string& clip) {
        return eng::Audio::countPlayed(clip, eng::Audio::Call::OneShot);
    }

  private:
    eng::testing::TempFolder folder_;
    eng::ComponentRegistry registry_;
    std::unique_ptr<eng::Host> host_;
    std::ostringstream out_;
    std::unique_ptr<eng::AutomationDriver> driver_;
};

}  // namespace zvtest
