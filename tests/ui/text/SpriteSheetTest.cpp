/*
 * Loads sprite sheets from XML descriptions, small ones made for the test and the game's own, and
 * checks which cell indices exist afterwards. A cell is expected to exist only when its index is
 * below the count and it lies inside the picture. A description that cannot be used has to come
 * back as an empty sheet, so the caller needs no error path.
 */
#include "SpriteSheetFiles.h"
#include "engine/ui/text/SpriteSheet.h"

namespace {

TEST(SpriteSheet, LoadsTheCellsItDescribes) {
    SpriteSheetFiles files;
    const eng::SpriteSheet sheet = eng::SpriteSheet::load(files.path("sprites.xml"));
    EXPECT_EQ(sheet.count(), 2);
    EXPECT_TRUE(sheet.has(0));
    EXPECT_TRUE(sheet.has(1));
    EXPECT_FALSE(sheet.has(2));
    EXPECT_FALSE(sheet.has(-1));
    // Cells are 16 pixels wide, so cell 1 starts at 1 * 16 = 16.
    const SDL_Rect cell = sheet.cell(1);
    EXPECT_EQ(cell.x, 16);
    EXPECT_EQ(cell.w, 16);
    // Asking for a cell that does not exist gives a rectangle of zero width.
    EXPECT_EQ(sheet.cell(5).w, 0);
}

TEST(SpriteSheet, CountDefaultsToTheWholePicture) {
    SpriteSheetFiles files;
    // Without a count the picture's size decides: two columns and an expected 2 mean it holds a
    // single row.
    const std::string xml = files.write(
        "all.xml", R"(<sprites file="sprites.png" cellWidth="16" cellHeight="16" columns="2"/>)");
    EXPECT_EQ(eng::SpriteSheet::load(xml).count(), 2);
}

TEST(SpriteSheet, BadDescriptionsGiveAnEmptySheet) {
    SpriteSheetFiles files;
    // Each entry fails at another step: no file, XML cut off, wrong root element, no cell size, no
    // picture.
    const std::string cases[] = {
        files.path("missing.xml"),
        files.write("notxml.xml", "<sprites file="),
        files.write("other.xml", "<icons/>"),
        files.write("nocell.xml", R"(<sprites file="sprites.png" columns="2"/>)"),
        files.write("nopicture.xml", R"(<sprites file="nothere.png" cell="16" columns="2"/>)"),
    };
    for (const std::string& xml : cases) {
        const eng::SpriteSheet sheet = eng::SpriteSheet::load(xml);
        EXPECT_EQ(sheet.count(), 0) << xml;
        EXPECT_FALSE(sheet.has(0)) << xml;
    }
}

TEST(SpriteSheet, CellsOutsideThePictureDoNotExist) {
    SpriteSheetFiles files;
    // The count promises three rows of two, but the picture ends after the first, so cells 2 to 5
    // are refused.
    const std::string xml =
        files.write("big.xml", R"(<sprites file="sprites.png" cell="16" columns="2" count="6"/>)");
    const eng::SpriteSheet sheet = eng::SpriteSheet::load(xml);
    EXPECT_TRUE(sheet.has(1));
    EXPECT_FALSE(sheet.has(2));
    EXPECT_FALSE(sheet.has(5));
}

// The group chat's name ends in sprite 0 and the camera's no-gyroscope notice shows sprite 15.
TEST(SpriteSheet, TheGamesSheetHoldsTheIconsItsTextsUse) {
    const eng::SpriteSheet sheet =
        eng::SpriteSheet::load(ZV_CONTENT_DIR "/images/sprites/sprites.xml");
    EXPECT_TRUE(sheet.has(0));
    EXPECT_TRUE(sheet.has(15));
    EXPECT_EQ(sheet.cellWidth(), sheet.cellHeight()) << "inline icons are drawn square";
}

}  // namespace
