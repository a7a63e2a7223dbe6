#include "engine/platform/DebugLog.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/platform/Assets.h"
#include "engine/platform/Preferences.h"
#include "tests/platform/TempFolder.h"

namespace {

struct Linea {
    int categoria;
    SDL_LogPriority prioridad;
    std::string texto;
};

// Every line SDL is given while it lives, with its category and priority.
class Captura {
  public:
    Captura() {
        SDL_LogGetOutputFunction(&previa_, &datos_);
        SDL_LogSetOutputFunction(&Captura::Guardar, this);
    }
    ~Captura() { SDL_LogSetOutputFunction(previa_, datos_); }
    std::vector<Linea> lineas;

  private:
    static void Guardar(void* self, int categoria, SDL_LogPriority prioridad, const char* texto) {
        static_cast<Captura*>(self)->lineas.push_back({categoria, prioridad, texto});
    }
    SDL_LogOutputFunction previa_ = nullptr;
    void* datos_ = nullptr;
};

// The debug log is the application category at information priority; failures of the engine
// itself (a missing asset, a damaged store) are in the error category, and shown.
TEST(DebugLog, FailuresGoToTheErrorCategory) {
    eng::testing::TempFolder folder;
    folder.write("prefs.db", std::string(4096, '\x33'));
    Captura captura;
    eng::DebugLog::write("Database written");
    eng::DebugLog::error("Chat database: something failed");
    eng::DebugLog::warnf("no audio device: %s", "none");
    EXPECT_FALSE(eng::Assets::readAll("no/such/asset.png"));
    eng::Preferences::open(folder.path());

    ASSERT_GE(captura.lineas.size(), 5u);
    EXPECT_EQ(captura.lineas[0].categoria, SDL_LOG_CATEGORY_APPLICATION);
    EXPECT_EQ(captura.lineas[0].prioridad, SDL_LOG_PRIORITY_INFO);
    EXPECT_EQ(captura.lineas[0].texto, "Database written");
    for (size_t i = 1; i < captura.lineas.size(); ++i) {
        EXPECT_EQ(captura.lineas[i].categoria, SDL_LOG_CATEGORY_ERROR) << captura.lineas[i].texto;
        EXPECT_GE(captura.lineas[i].prioridad, SDL_LOG_PRIORITY_WARN) << captura.lineas[i].texto;
    }
    EXPECT_EQ(captura.lineas[2].prioridad, SDL_LOG_PRIORITY_WARN);
    EXPECT_NE(captura.lineas[3].texto.find("no/such/asset.png"), std::string::npos);
    // Lines of the error category are not filtered out by SDL's default priorities.
    EXPECT_LE(SDL_LogGetPriority(SDL_LOG_CATEGORY_ERROR), SDL_LOG_PRIORITY_WARN);
}

}  // namespace
