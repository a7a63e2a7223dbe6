// The chat history as the game keeps it: copied from the package on the first start, reused
// afterwards, and replaced (the damaged copy kept aside) when the player's copy is no database.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

namespace fs = std::filesystem;

const char* const kVerLista = "tap #IconoWitzapp\nwait 0.5\ntext #LastJulia\nquit\n";

class ChatHistoryGameTest : public PhoneFixture {
  protected:
    void SetUp() override { YaPresentado(); }
    std::vector<std::string> Apartados() const {
        std::vector<std::string> out;
        for (const auto& entry : fs::directory_iterator(datos_))
            if (entry.path().filename().string().rfind("zv2.db.corrupt-", 0) == 0)
                out.push_back(entry.path().filename().string());
        return out;
    }
};

TEST_F(ChatHistoryGameTest, TheFirstStartCopiesThePackagedHistoryAndLaterStartsKeepIt) {
    GameRun primera = JugarSinFallos(std::string(kAbrir) + kVerLista);
    EXPECT_NE(primera.log.find("Database not in Persistent path"), std::string::npos);
    EXPECT_NE(primera.log.find("Database written"), std::string::npos);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp"), 345);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp WHERE visible = 0"), 16);

    // A bubble played in between survives the next start, which copies nothing.
    Ejecutar(
        "INSERT INTO Witzapp (mensaje_es, mensaje_en, chat, tipo, visible) VALUES ('Ya voy.', "
        "'On my way.', 'Julia', 0, 1)");
    GameRun segunda = JugarSinFallos(std::string(kAbrir) + kVerLista);
    EXPECT_EQ(segunda.log.find("Database written"), std::string::npos) << segunda.log;
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp"), 346);
    ASSERT_FALSE(segunda.lines.empty());
    EXPECT_EQ(segunda.lines.back(), "Ya voy.");
}

struct Dano {
    const char* nombre;
    // Bytes of the damaged copy, from the good one.
    std::string (*hacer)(const std::string& buena);
};

class DamagedHistoryGameTest : public ChatHistoryGameTest,
                               public ::testing::WithParamInterface<Dano> {};

TEST_P(DamagedHistoryGameTest, IsKeptAsideAndThePackagedOneTakesItsPlace) {
    JugarSinFallos(std::string(kAbrir) + "quit\n");
    const std::string ruta = datos_ + "/zv2.db";
    std::string buena;
    {
        std::ifstream in(ruta, std::ios::binary);
        buena.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(buena.size(), 4096u);
    {
        std::ofstream out(ruta, std::ios::binary | std::ios::trunc);
        out << GetParam().hacer(buena);
    }
    GameRun run = JugarSinFallos(std::string(kAbrir) + kVerLista);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.lines.back(), "Hugo, por favor, nada de ...") << "the chats go on";
    EXPECT_NE(run.log.find("is damaged"), std::string::npos) << run.log;
    EXPECT_EQ(Apartados().size(), 1u);
    EXPECT_EQ(Consulta("SELECT COUNT(*) FROM Witzapp"), 345);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedHistoryGameTest,
                         ::testing::Values(Dano{"truncated",
                                                [](const std::string& b) {
                                                    return b.substr(0, b.size() / 3);
                                                }},
                                           Dano{"random_bytes",
                                                [](const std::string& b) {
                                                    std::mt19937 azar(11);
                                                    std::string r(b.size(), '\0');
                                                    for (char& c : r)
                                                        c = static_cast<char>(azar() & 0xff);
                                                    return r;
                                                }}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
}  // namespace zvtest
