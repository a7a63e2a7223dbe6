// The picture sheet description of a folder of greeting cards.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "tests/content/ContentFixture.h"
#include "tests/content/ToolRun.h"

namespace zv::test {
namespace {

// Runs the tool on a small folder of cards and reads the sheet back as XML, so its formatting does
// not matter.
TEST(PictureSheet, ListsEveryPictureOfTheFolderByName) {
    ContentFixture content("chatdb/valid/pictures");
    const std::filesystem::path sheet = content / "out/felicitaciones.sheet.xml";
    // The arguments are the folder of pictures, the prefix put before each file name and the sheet
    // to write.
    const ToolRun run = ToolRun::run("zv_picture_sheet", {(content / "felicitaciones").string(),
                                                          "felicitaciones/", sheet.string()});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(sheet.c_str()));
    std::vector<std::pair<std::string, std::string>> pictures;
    for (const pugi::xml_node& picture : document.child("sheet").children("picture"))
        pictures.emplace_back(picture.attribute("name").value(), picture.attribute("file").value());
    // The vectors are compared in order, so the sheet must list globo before tarta. Each file is
    // the prefix, the name and .png.
    EXPECT_EQ(pictures,
              (std::vector<std::pair<std::string, std::string>>{
                  {"globo", "felicitaciones/globo.png"}, {"tarta", "felicitaciones/tarta.png"}}));
}

TEST(PictureSheet, ANameTheBuildCannotKeepFails) {
    ContentFixture content("chatdb/valid/pictures");
    // The second dot makes the name tarta.v2, which the tool must refuse.
    std::filesystem::copy_file(content / "foto1.svg", content / "felicitaciones/tarta.v2.svg");
    const ToolRun run = ToolRun::run(
        "zv_picture_sheet",
        {(content / "felicitaciones").string(), "felicitaciones/", (content / "s.xml").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("tarta.v2: error:"), std::string::npos) << run.output;
    // A refused folder must leave no sheet behind, or a later step could take it for a finished
    // one.
    EXPECT_FALSE(std::filesystem::exists(content / "s.xml"));
}

// The sheet this build packages, when the greeting cards exist.
TEST(PictureSheet, PackagedSheetNamesBuiltPictures) {
    const std::filesystem::path images = ZV_CONTENT_DIR "/images/Whatsapp_Imagenes";
    const std::filesystem::path sheet = images / "felicitaciones.sheet.xml";
    // The cards are optional in a build, so without a sheet there is nothing to check.
    if (!std::filesystem::exists(sheet)) GTEST_SKIP() << "no greeting cards yet";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_file(sheet.c_str()));
    int count = 0;
    for (const pugi::xml_node& picture : document.child("sheet").children("picture")) {
        ++count;
        // The file attribute already includes its folder, so it is resolved against the images
        // folder where the sheet lies.
        EXPECT_TRUE(std::filesystem::is_regular_file(images / picture.attribute("file").value()))
            << picture.attribute("file").value();
    }
    // A sheet without pictures, or with another root element, would run the loop zero times and
    // pass unnoticed.
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace zv::test
