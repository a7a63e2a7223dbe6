// The chat script checker on twelve small valid scripts, broken one way per case.
#include <gtest/gtest.h>

#include "tests/content/ContentFixture.h"
#include "tests/content/ToolRun.h"

namespace zv::test {
namespace {

// Passes only the folder, so the checker finds the scripts itself and can notice one too few or
// too many.
ToolRun checkScripts(const ContentFixture& content) {
    return ToolRun::run("zv_chatdb", {"--scripts", (content / "chats").string()});
}

// Shows that the starting scripts are accepted, so a failure in the cases below comes from their
// one edit.
TEST(ChatScripts, ValidScriptsPass) {
    ContentFixture content("chatdb/valid");
    const ToolRun run = checkScripts(content);
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

struct BrokenScript {
    const char* name;
    // Name inside the chats folder; the test adds the folder in front.
    const char* file;
    const char* from;
    const char* to;
    // Includes the file and line, so a right message at the wrong place does not match.
    const char* message;  // with the "file:line: error: " it must follow
};

// Step keys must differ across all the scripts: Papa given Julia's key is an error in Papa.xml.
// That message is pinned only up to "already used at", which leaves the other place open. An
// attribute that is missing and one that is empty give different messages, as the two Laura cases
// show.
const BrokenScript kBrokenScripts[] = {
    {"SharedStepKey", "Papa.xml", "prefTuKey=\"Papa_tu\"", "prefTuKey=\"Julia_otro\"",
     "Papa.xml:1: error: step key \"Julia_otro\" is already used at"},
    {"ChatNotItsFileName", "Papa.xml", "chat=\"Papa\"", "chat=\"Julia\"",
     "Papa.xml:1: error: chat \"Julia\" is in a file named Papa.xml"},
    {"UnknownChat", "Papa.xml", "chat=\"Papa\"", "chat=\"Pepe\"",
     "Papa.xml:1: error: chat \"Pepe\" is not a chat key"},
    {"NoCommitmentMarker", "Laura.xml", " prefFin=\"laura\"", "",
     "Laura.xml:1: error: <ChatItem> has no 'prefFin' attribute"},
    {"EmptyStepKey", "Laura.xml", "prefOtroKey=\"Laura_otro\"", "prefOtroKey=\"\"",
     "Laura.xml:1: error: 'prefOtroKey' is empty"},
    {"StepWithoutReply", "Alex.xml", "<otro es=\"¿Qué?\\nVale\" en=\"What?\\nOK\"/></step>",
     "</step>", "Alex.xml:2: error: step 1 has no <otro>"},
    {"OptionWithoutEnglish", "Alex.xml", "en=\"Bye 1\"", "",
     "Alex.xml:3: error: step 2: <segundaOpcion> has no 'en' text"},
    {"NotWellFormed", "Oscar.xml", "</ChatItem>", "</Chat>",
     "Oscar.xml:4: error: not well-formed XML"},
};

class BrokenScriptTest : public ::testing::TestWithParam<BrokenScript> {};

TEST_P(BrokenScriptTest, FailsTheBuild) {
    const BrokenScript& broken = GetParam();
    ContentFixture content("chatdb/valid");
    // Stops the case if the edit did not take place, as the unbroken scripts would pass the
    // checker.
    ASSERT_TRUE(content.replace(std::string("chats/") + broken.file, broken.from, broken.to));
    const ToolRun run = checkScripts(content);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find(broken.message), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(ChatScripts, BrokenScriptTest, ::testing::ValuesIn(kBrokenScripts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChatScripts, EveryChatNeedsItsScript) {
    ContentFixture content("chatdb/valid");
    std::filesystem::remove(content / "chats/Laura.xml");
    const ToolRun run = checkScripts(content);
    EXPECT_EQ(run.exitCode, 1);
    // The message gives the count and also names the absent file, 12 - 1 = 11 and Laura.xml, so
    // the writer need not compare the folder by hand.
    EXPECT_NE(
        run.output.find("found 11 chat scripts, expected the twelve chats; missing Laura.xml"),
        std::string::npos)
        << run.output;
}

TEST(ChatScripts, AThirteenthScriptIsRejected) {
    ContentFixture content("chatdb/valid");
    // The copy still says chat Laura inside, so other errors may be printed as well. Only the
    // count of 12 + 1 = 13 is checked.
    std::filesystem::copy_file(content / "chats/Laura.xml", content / "chats/Pepe.xml");
    const ToolRun run = checkScripts(content);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("found 13 chat scripts"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace zv::test
