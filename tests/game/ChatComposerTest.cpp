// Before the final phase nobody can write in a chat: its message box looks like a disabled
// one (a greyed field with its placeholder) and nothing in it takes a tap.
#include <gtest/gtest.h>

#include "tests/game/PhoneFixture.h"

namespace zvtest {
namespace {

struct Idioma {
    const char* name;
    int lang;
    const char* placeholder;
};

class ChatComposer : public PhoneFixture, public ::testing::WithParamInterface<Idioma> {};

TEST_P(ChatComposer, LooksDisabledBeforeTheFinalPhase) {
    YaPresentado(GetParam().lang);
    GameRun run = JugarSinFallos(std::string(kAbrir) +
                                 "tap #IconoWitzapp\nwait 0.5\ntap #ChatJulia\nwait 0.5\n"
                                 "visible #AnswerButton\ntext #ComposerField\ndump #Composer\n"
                                 "quit\n");
    ASSERT_GE(run.lines.size(), 3u) << run.transcript();
    EXPECT_EQ(run.lines[0], "false");
    EXPECT_EQ(run.lines[1], GetParam().placeholder);
    std::string campo, texto;
    for (const std::string& l : run.lines) {
        if (l.find("name=\"ComposerField\"") != std::string::npos) campo = l;
        if (l.find("name=\"ComposerPlaceholder\"") != std::string::npos) texto = l;
        EXPECT_EQ(l.find("interactable=\"true\""), std::string::npos) << "nothing to tap: " << l;
    }
    EXPECT_EQ(campo.find("color=\"#FFFFFFFF\""), std::string::npos)
        << "not a white field: " << campo;
    EXPECT_NE(texto.find("color=\"#8A939BFF\""), std::string::npos) << "a faint hint: " << texto;
}

INSTANTIATE_TEST_SUITE_P(Languages, ChatComposer,
                         ::testing::Values(Idioma{"es", 0, "Mensaje"}, Idioma{"en", 1, "Message"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zvtest
