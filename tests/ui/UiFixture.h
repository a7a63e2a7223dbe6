#pragma once

#include <memory>

#include "engine/backend/offscreen/OffscreenBackend.h"
#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace zvtest {

// A live scene with one full-screen canvas on the offscreen backend, and helpers to press and
// release fingers in screen pixels through the real input path.
struct UiFixture {
    eng::OffscreenBackend backend{1080, 1920};
    eng::Engine engine;
    eng::UiSystem ui{backend.renderer(), 1080, 1920};
    eng::EventSystem events{ui};
    eng::Object* canvas = nullptr;

    UiFixture() {
        engine.addSystem(events);
        engine.addSystem(ui);
        engine.scenes().registerScene(0, [this](eng::LoadProgress&) {
            auto s = std::make_unique<eng::Scene>("ui");
            canvas = &s->root().createChild("Canvas");
            canvas->addComponent<eng::Canvas>();
            canvas->addComponent<eng::CanvasScaler>();
            return s;
        });
        engine.scenes().loadScene(0);
    }

    // A child of `parent` covering the rectangle (x, y, w, h) in canvas units from the lower left.
    eng::Object& box(eng::Object& parent, const char* name, float x, float y, float w, float h) {
        auto& o = parent.createChild(name);
        o.rect().setAnchors({0, 0}, {0, 0});
        o.rect().setPivot({0, 0});
        o.rect().setAnchoredPosition({x, y});
        o.rect().setSizeDelta({w, h});
        o.addComponent<eng::Image>();
        return o;
    }

    void press(int id, eng::Vec2 canvasPoint) {
        events.queue({eng::InputEvent::Kind::PointerDown, id, ui.canvasToScreen(canvasPoint), {}});
    }
    void release(int id, eng::Vec2 canvasPoint) {
        events.queue({eng::InputEvent::Kind::PointerUp, id, ui.canvasToScreen(canvasPoint), {}});
    }
    void frame() { engine.frame(); }
};

}  // namespace zvtest
