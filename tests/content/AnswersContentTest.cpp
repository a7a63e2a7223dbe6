// The writer's answers: every clue panel's solution must spell out the answer its lock accepts.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <set>
#include <string>

namespace zv::test {
namespace {

TEST(AnswersContent, EverySolutionContainsItsAnswer) {
    const std::filesystem::path source = ZV_SOURCE_DIR "/content/answers.xml";
    // Skipped rather than failed, so the tests can run before the file is written.
    if (!std::filesystem::exists(source)) GTEST_SKIP() << "no answers written yet";
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_file(source.c_str());
    ASSERT_TRUE(parsed) << parsed.description();

    std::set<std::string> ids;
    int solutions = 0;
    for (const pugi::xml_node& answer : document.child("answers").children("answer")) {
        const std::string id = answer.attribute("id").value();
        // insert reports false in second when the id is already in the set.
        EXPECT_TRUE(ids.insert(id).second) << "answer " << id << " appears twice";
        const pugi::xml_node solution = answer.child("solution");
        // An answer without a solution still takes part in the duplicate check.
        if (!solution) continue;
        ++solutions;
        for (const char* language : {"es", "en"}) {
            const std::string value = answer.attribute(language).value();
            const std::string text = solution.attribute(language).value();
            // Needed beside the search below, because find locates an empty string in any text and
            // a missing answer would pass.
            EXPECT_FALSE(value.empty()) << id << " has no " << language << " answer";
            EXPECT_NE(text.find(value), std::string::npos)
                << id << " (" << language << "): \"" << text << "\" does not contain \"" << value
                << "\"";
        }
    }
    // Without these two checks a misspelt element name would leave the loop with nothing to visit
    // and the test would pass.
    EXPECT_FALSE(ids.empty());
    EXPECT_GT(solutions, 0);
}

}  // namespace
}  // namespace zv::test
