/*
 * Loads picture sheets, XML descriptions that give names to image files, and checks the lookups
 * and the error texts. One test uses a packaged sheet with its real pictures; the others parse
 * short texts or ask for a sheet that does not exist. Errors are read from the sheet itself
 * through error(), which is empty when all went well.
 */
#include <gtest/gtest.h>

#include "engine/platform/Assets.h"
#include "engine/render/Picture.h"
#include "engine/render/PictureSheet.h"

namespace {

TEST(PictureSheetRuntime, TheGreetingCardsSheetGivesItsPictures) {
    // The root is shared by the process, so each test that loads from the content folder sets it
    // itself.
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    auto sheet = eng::PictureSheet::load("images/Whatsapp_Imagenes/felicitaciones.sheet.xml");
    ASSERT_EQ(sheet.error(), "");
    EXPECT_EQ(sheet.names(), (std::vector<std::string>{"cumple", "enhorabuena", "fallas"}));
    for (const std::string& name : sheet.names()) {
        auto picture = sheet.get(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->width(), 600) << name;
    }
    EXPECT_EQ(sheet.get("tarta"), nullptr);
}

// The name is used unchanged as the test's name, so it must have no spaces, and the error is
// compared in full.
struct Bad {
    const char* name;
    const char* xml;
    const char* error;
};

class PictureSheetBad : public ::testing::TestWithParam<Bad> {};

TEST_P(PictureSheetBad, SaysWhereAndKeepsTheRest) {
    auto sheet = eng::PictureSheet::parse(GetParam().xml, "images/cards.sheet.xml");
    EXPECT_EQ(sheet.error(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureSheetBad,
    ::testing::Values(
        Bad{"not_xml", "<sheet>", "images/cards.sheet.xml:1: Start-end tags mismatch"},
        Bad{"wrong_root", "<cards/>", "images/cards.sheet.xml:1: expected <sheet>, found <cards>"},
        Bad{"no_file", "<sheet>\n<picture name=\"a\"/></sheet>",
            "images/cards.sheet.xml:2: <picture> needs a name and a file"},
        Bad{"climbs_out", "<sheet><picture name=\"a\" file=\"../../secret.png\"/></sheet>",
            "images/cards.sheet.xml:1: file '../../secret.png' leaves the content folder"},
        Bad{"twice",
            "<sheet><picture name=\"a\" file=\"a.png\"/>\n<picture name=\"a\" "
            "file=\"b.png\"/></sheet>",
            "images/cards.sheet.xml:2: picture 'a' is listed twice"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureSheetRuntime, PlacesFilesBesideTheDescription) {
    auto sheet = eng::PictureSheet::parse("<sheet><picture name=\"a\" file=\"x/a.png\"/></sheet>",
                                          "images/cards.sheet.xml");
    // The file is taken relative to the description's folder: images/ and x/a.png give
    // images/x/a.png. An unlisted name gives an empty path.
    EXPECT_EQ(sheet.assetOf("a"), "images/x/a.png");
    EXPECT_EQ(sheet.assetOf("b"), "");
}

TEST(PictureSheetRuntime, MissingDescriptionGivesAnEmptySheet) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    auto sheet = eng::PictureSheet::load("images/none.sheet.xml");
    EXPECT_TRUE(sheet.empty());
    // With no document there is no line to point at, so the message carries only the path.
    EXPECT_EQ(sheet.error(), "images/none.sheet.xml: the picture sheet is missing");
}

}  // namespace
