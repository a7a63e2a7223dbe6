// The answers header generator on a small answers file: the header it writes, and the mistakes
// that must fail the build.
#include <gtest/gtest.h>

#include "tests/content/ContentFixture.h"
#include "tests/content/ToolRun.h"

namespace zv::test {
namespace {

// Writes the header into the fixture's own folder, where the tests read it back or check that it
// is absent.
ToolRun generate(const ContentFixture& content) {
    return ToolRun::run("zv_answers",
                        {(content / "answers.xml").string(), (content / "Respuestas.h").string()});
}

TEST(AnswersTool, WritesOneConstantPerAnswerAndClue) {
    ContentFixture content("chatdb");
    const ToolRun run = generate(content);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string header = readText(content / "Respuestas.h");

    // Each line is searched for by itself, so their order is not checked. The names come from the
    // id: GALERIA, then GALERIA_PISTA_1 and GALERIA_PISTA_2 for its clues and GALERIA_SOLUCION.
    // Each constant holds the Spanish text first and the English second.
    for (const char* expected : {
             "namespace zv::Respuestas {",
             "struct Respuesta {",
             "inline constexpr Respuesta GALERIA{\"TOMATE\", \"TOMATO\"};",
             "inline constexpr Respuesta GALERIA_PISTA_1{\"Mira la lista de la compra\", "
             "\"Look at the shopping list\"};",
             "inline constexpr Respuesta GALERIA_PISTA_2{\"Es rojo\", \"It is red\"};",
             "inline constexpr Respuesta GALERIA_SOLUCION{\"La contraseña es TOMATE\", "
             "\"The password is TOMATO\"};",
             "inline constexpr Respuesta VICTIMA{\"julia\", \"julia\"};",
             // Quotes, backslashes and tabs escaped; backslash-n pairs stay two characters.
             "inline constexpr Respuesta RAROS{\"a\\\"b\\\\c\", \"x\\ty\"};",
             "inline constexpr Respuesta RAROS_PISTA_1{\"Línea\\\\nsiguiente\", "
             "\"Next\\\\nline\"};",
         }) {
        EXPECT_NE(header.find(expected), std::string::npos) << expected << "\n" << header;
    }
    // VICTIMA has no clues and RAROS only one, so no constants may appear for clues that were not
    // written.
    EXPECT_EQ(header.find("VICTIMA_PISTA"), std::string::npos);
    EXPECT_EQ(header.find("RAROS_PISTA_2"), std::string::npos);
}

// With --none in place of the source, the header still exists with its namespace, so code that
// includes it compiles, but it declares no constant.
TEST(AnswersTool, NoAnswersFileGivesAnEmptyNamespace) {
    ContentFixture content("chatdb");
    const ToolRun run = ToolRun::run("zv_answers", {"--none", (content / "Respuestas.h").string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string header = readText(content / "Respuestas.h");
    EXPECT_NE(header.find("namespace zv::Respuestas {"), std::string::npos);
    EXPECT_EQ(header.find("inline constexpr"), std::string::npos);
}

struct BrokenAnswers {
    const char* name;
    // Text in the valid answers file that is exchanged for the next field; an empty replacement
    // deletes it.
    const char* from;
    const char* to;
    const char* message;  // after "answers.xml:LINE: error: "
    // Line of answers.xml the error must name, or 0 where the test checks only that some error is
    // printed.
    int line;
};

const BrokenAnswers kBrokenAnswers[] = {
    {"SpanishSolutionWithoutAnswer", "La contraseña es TOMATE", "La contraseña es TOMAT",
     "the Spanish solution of GALERIA does not contain its answer \"TOMATE\"", 6},
    {"EnglishSolutionWithoutAnswer", "The password is TOMATO", "The password is tomato",
     "the English solution of GALERIA does not contain its answer \"TOMATO\"", 6},
    {"IdNotAName", "id=\"VICTIMA\"", "id=\"victima 2\"",
     "answer id \"victima 2\" is not an upper snake case name", 8},
    {"DuplicateId", "id=\"RAROS\"", "id=\"GALERIA\"",
     "answer GALERIA gives the name GALERIA, already given at line 3", 9},
    {"ClashingName", "id=\"VICTIMA\"", "id=\"GALERIA_PISTA_1\"",
     "answer GALERIA_PISTA_1 gives the name GALERIA_PISTA_1, already given at line 3", 8},
    {"MissingEnglishClue", "en=\"It is red\"", "", "<clue2> has no 'en' text", 5},
    {"TwoSolutions", "<solution es=\"Escribe",
     "<solution es=\"x\" en=\"y\"/><solution es=\"Escribe", "answer RAROS has a second <solution>",
     11},
    {"NotWellFormed", "</answers>", "</answer>", "not well-formed XML", 0},
};

class BrokenAnswersTest : public ::testing::TestWithParam<BrokenAnswers> {};

TEST_P(BrokenAnswersTest, FailsTheBuildAndKeepsNoHeader) {
    const BrokenAnswers& broken = GetParam();
    ContentFixture content("chatdb");
    // Stops the case if the edit did not take place, since an unbroken file would make the failure
    // below misleading.
    ASSERT_TRUE(content.replace("answers.xml", broken.from, broken.to));
    const ToolRun run = generate(content);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    if (broken.line > 0) {
        const std::string expected =
            "answers.xml:" + std::to_string(broken.line) + ": error: " + broken.message;
        EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    }
    EXPECT_NE(run.output.find(": error: "), std::string::npos) << run.output;
    // A header left behind could be compiled in by a later build in spite of the error.
    EXPECT_FALSE(std::filesystem::exists(content / "Respuestas.h"));
}

INSTANTIATE_TEST_SUITE_P(AnswersTool, BrokenAnswersTest, ::testing::ValuesIn(kBrokenAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::test
