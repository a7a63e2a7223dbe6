// The content check and the clue pictures: the real content agrees with answers.xml, a changed
// answer changes its pictures and their alt texts, and each kind of disagreement fails with the
// file and line a writer has to fix.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "tests/content/ContentFixture.h"
#include "tests/content/ToolRun.h"

namespace zv::test {
namespace {

namespace fs = std::filesystem;

/// A private copy of the real answers and clue sources, to change one thing per test.
class ClueSources {
  public:
    // The tool gets a folder of its own under the test temp dir, so an edit made by one test never
    // reaches the source tree or another test.
    ClueSources() {
        // The process id keeps test processes running at the same time apart, and the counter
        // keeps instances within one process apart: the first two end in _0 and _1.
        static std::atomic<int> counter{0};
        root_ = fs::path(::testing::TempDir()) /
                ("zv_clues_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        // Process ids come round again, so a folder left by a killed run may bear the same name.
        // Without this, copy_file would throw on finding its target already there.
        fs::remove_all(root_);
        // copy_file does not create parent folders, so content has to exist before the first copy.
        fs::create_directories(root_ / "content");
        const fs::path content = fs::path(ZV_SOURCE_DIR) / "content";
        fs::copy_file(content / "answers.xml", root_ / "content/answers.xml");
        fs::copy(content / "clues", root_ / "content/clues", fs::copy_options::recursive);
        // The calculator's screen is checked against its instructions.
        fs::create_directories(root_ / "content/layouts/apps");
        fs::copy_file(content / "layouts/apps/calculator.xml",
                      root_ / "content/layouts/apps/calculator.xml");
        // The notes' task colours and signs are checked against the things-to-do picture.
        fs::copy_file(content / "layouts/apps/notes.xml", root_ / "content/layouts/apps/notes.xml");
        fs::copy(content / "data", root_ / "content/data", fs::copy_options::recursive);
    }
    ~ClueSources() {
        // The error_code overload reports a failed removal instead of throwing. An exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    // Each instance owns its folder and deletes it, so a copy would have it deleted under the
    // other's feet.
    ClueSources(const ClueSources&) = delete;
    ClueSources& operator=(const ClueSources&) = delete;

    // The same function builds the tool's --content argument and the paths expected in its errors,
    // so both start with the same spelling of the root.
    fs::path content(const std::string& relative = "") const {
        return root_ / "content" / relative;
    }
    // The constructor does not create this folder, which lets a test read its absence after a run
    // as proof that the tool wrote nothing there.
    fs::path out(const std::string& relative = "") const { return root_ / "out" / relative; }

    /// Replaces every `from` of content/<relative> with `to`; the number of replacements.
    int replaceAll(const std::string& relative, const std::string& from, const std::string& to) {
        // `from` must not be empty: an empty text is found at each position and the loop would go
        // on adding `to` without end.
        std::string text = readText(content(relative));
        int n = 0;
        // The search goes on after the inserted text, not inside it. The receipt row turns
        // marked="true" into marked="true" amount="2,67", which still holds `from`; searching
        // again from the same place would replace it for ever.
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
            text.replace(at, from.size(), to);
            ++n;
        }
        // The temporary stream is flushed and closed at the end of this statement, so a tool
        // started next reads the complete file.
        std::ofstream(content(relative), std::ios::binary | std::ios::trunc) << text;
        // Callers assert that this is above 0. Otherwise a text that has since gone from the
        // content would leave the copy unchanged and the test would check nothing.
        return n;
    }

    // Gives the first matching line, counted from 1 as in the tool's errors. The search goes line
    // by line, so a text with a line break in it is never found; the rows with such a `from` use a
    // shorter text to find their line.
    int lineOf(const std::string& relative, const std::string& text) const {
        std::istringstream in(readText(content(relative)));
        int number = 0;
        for (std::string line; std::getline(in, line);) {
            ++number;
            if (line.find(text) != std::string::npos) return number;
        }
        // No line has the number 0, so it can stand for "not found".
        return 0;
    }

    /// Checks and fills the pictures, without rasterising them.
    ToolRun run() const {
        // The filled SVG files are read back from the work folder and the alt texts from the out
        // folder. Both lie inside root_ and go away with it.
        return ToolRun::run("zv_clues", {"--answers", content("answers.xml").string(), "--content",
                                         content().string(), "--out", out().string(), "--work",
                                         (root_ / "work").string()});
    }
    // Takes the picture's final name and finds the drawing it is made from:
    // images/clues/gallery/photo1_en.png is read from work/images/clues/gallery/photo1_en.svg. A
    // missing file gives an empty text.
    std::string svg(const std::string& png) const {
        return readText(root_ / "work" / fs::path(png).replace_extension(".svg"));
    }
    // The extension is swapped whatever it was, so video/weather.webm leads to
    // out/video/weather.alt. A missing file reads as empty, so a test for a non-empty text also
    // proves that the file exists.
    std::string alt(const std::string& png) const {
        return readText(out(fs::path(png).replace_extension(".alt").string()));
    }

  private:
    fs::path root_;
};

// A final line break adds no extra entry: "a\nb\n" gives two lines, and an empty text gives none.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);)
        out.push_back(l);
    return out;
}

TEST(CluesTool, TheRealContentAgreesAndEveryAgreedPictureIsMade) {
    ClueSources sources;
    const ToolRun run = sources.run();
    // The rest reads what the run wrote, so going on after a failed run would only bury the tool's
    // own message under follow-on failures.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // These four have no language suffix and are expected once. The loop below adds 7 photos and
    // 10 other pictures for each of two languages, which makes 4 + 2 * 17 = 38.
    std::vector<std::string> pictures = {
        "images/clues/boxtobox/receipt.png", "images/clues/boxtobox/design_cats.png",
        "images/clues/boxtobox/design_fish.png", "images/Whatsapp_Imagenes/ciudad_noche.png"};
    for (const char* lang : {"es", "en"}) {
        for (int i = 1; i <= 7; ++i)
            pictures.push_back("images/clues/gallery/photo" + std::to_string(i) + "_" + lang +
                               ".png");
        for (const char* name :
             {"gallery/whiteboard", "boxtobox/verdad", "boxtobox/jokes", "documents/calculator",
              "documents/tickets", "documents/grids", "documents/shortcuts", "documents/todo",
              "internet/departures", "internet/arrivals"})
            pictures.push_back(std::string("images/clues/") + name + "_" + lang + ".png");
    }
    for (const std::string& png : pictures) {
        // This also fails for a file that was never written. The search for "{{" needs that, since
        // an empty text has no unfilled hole either.
        EXPECT_NE(sources.svg(png).find("<svg"), std::string::npos) << png;
        EXPECT_FALSE(sources.alt(png).empty()) << png << " has no alt text";
        EXPECT_EQ(sources.svg(png).find("{{"), std::string::npos) << png << " kept a hole";
    }
    // The weather clip is not in the list above because only its alt text is checked here, not a
    // drawing.
    EXPECT_FALSE(sources.alt("video/weather.webm").empty());
}

// The gallery's letters come from the documents password alone: changing it changes the photo
// with that letter's dots, in both languages, and its alt text.
TEST(CluesTool, AChangedAnswerRedrawsItsPhotoAndItsAltText) {
    ClueSources sources;
    // The search is case sensitive and answers.xml holds the word in both cases, so each spelling
    // is changed by its own call. Changing just one would leave the file at odds with itself.
    ASSERT_GT(sources.replaceAll("answers.xml", "micalet", "micalex"), 0);
    ASSERT_GT(sources.replaceAll("answers.xml", "MICALET", "MICALEX"), 0);
    const ToolRun run = sources.run();
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Counts the photos with seven dots. Without it the test would pass if the loop skipped each
    // photo.
    int changed = 0;
    for (int i = 1; i <= 7; ++i) {
        const std::string png = "images/clues/gallery/photo" + std::to_string(i) + "_en.png";
        const std::vector<std::string> alt = lines(sources.alt(png));
        // The lines are read by index below: 1 holds the letter and 2 the dots. The size check
        // comes first so that a shorter text stops the test rather than being read past its end.
        ASSERT_EQ(alt.size(), 3u) << png;
        // The number of dots is the letter's place in the word. MICALEX differs from MICALET at
        // place 7 only, so the photo with 7 dots must show X and the other six, with M, I, C, A, L
        // and E, must not.
        if (alt[2] != "dots: 7") {
            EXPECT_NE(alt[1], "letter: X") << png;
            continue;
        }
        ++changed;
        EXPECT_EQ(alt[1], "letter: X");
        // The letter has to be in the drawing as the whole content of a text element, not only in
        // the alt text.
        EXPECT_NE(sources.svg(png).find(">X</text>"), std::string::npos);
        const std::string es = "images/clues/gallery/photo" + std::to_string(i) + "_es.png";
        // The Spanish photo of the same number carries the same letter, with its label in Spanish.
        EXPECT_EQ(lines(sources.alt(es))[1], "letra: X");
    }
    EXPECT_EQ(changed, 1) << "one photo carries the seventh dot";
}

// One row of the table: a single edit that breaks the agreement between two places, and the error
// it must cause.
struct Disagreement {
    // Becomes part of the test's name, where gtest accepts ASCII letters, digits and underscores,
    // and it must differ from the other rows' names.
    const char* name;
    const char* file;      // under content/
    // The edit goes through replaceAll, so each occurrence changes. To touch one place only,
    // `from` has to be long enough to occur once.
    const char* from;      // replaced once...
    const char* to;        // ...by this
    const char* message;   // part of the error
    // Looked up in the edited file, so it can be the new text or a text on another line. When "A →
    // 8" becomes "A → 4" the error belongs to the workout without a note, and the row looks for
    // route4.png.
    const char* lineText;  // the error's line holds this text after the change ("" = line 0)
};

// Each message follows from its edit. Writing 310 for 300 g of one ingredient takes the dough from
// 850 to 860 g, whose half is 430 and no longer 425. With 0383 the sum 8 - 3 - 3 still gives 2,
// but the last digit is now 3. In 521374 the digit 7 asks for more windows than the 6 of a tower.
// A change to real content that removes a row's `from` makes that row fail before the tool runs.
const Disagreement kDisagreements[] = {
    {"RunnerNoteSendsTheTrailOutOfTheLog", "data/runner/workouts.xml", "nota=\"A → 2\"",
     "nota=\"A → 9\"", "\"A → 9\" sends the player to workout 9, but the log has 8",
     "nota=\"A → 9\""},
    {"RunnerTrailReachesAWorkoutWithoutANote", "data/runner/workouts.xml", "nota=\"A → 8\"",
     "nota=\"A → 4\"", "the trail leads to workout 4, which has no note", "route4.png\" nota=\"\""},
    {"RunnerTrailEndsBeforeTheWord", "data/runner/workouts.xml", "nota=\"A → 2\"", "nota=\"A ✓\"",
     "the trail ends with FA, but answer NOTAS (en) is FALLAS", "nota=\"A ✓\""},
    {"RunnerNoteWrittenAnotherWay", "data/runner/workouts.xml", "nota=\"F → 5\"", "nota=\"F -> 5\"",
     "the note \"F -> 5\" is neither a capital letter with the next workout", "F -> 5"},
    {"MusicFavouriteNoLongerHasTheMostStars", "data/music/songs.xml",
     "<estrellas es=\"2\" en=\"3\"/>", "<estrellas es=\"5\" en=\"3\"/>",
     "\"Dust\" has 5 stars (es), as many as or more than \"Revenge\"",
     "<estrellas es=\"5\" en=\"3\"/>"},
    {"PhoneSecondNameWithTheGhostsNumbers", "data/phone/contacts.xml", "<en>Dad</en>",
     "<en>Dad 2131</en>", "2 en contacts hold \"21\" or \"31\"", "<en>21 · 31</en>"},
    {"PhoneGhostMissesALineOfTheListing", "data/phone/contacts.xml", "<es>21 · 31</es>",
     "<es>21 · 13</es>", "does not name line 31", "<es>21 · 13</es>"},
    {"GalleryTwoPhotosWithTheSameDots", "clues/gallery/gallery.xml", "dots=\"3\"", "dots=\"6\"",
     "two photos have 6 dots", "Estación del Norte"},
    {"GalleryLetterWrittenByHand", "clues/gallery/gallery.xml", "place=\"Mercado Central\"",
     "place=\"Mercado Central\" letter=\"N\"", "letter=\"N\" disagrees with answer DOCUMENTOS",
     "Mercado Central"},
    {"GalleryTemplateLetterNotFromTheAnswers", "clues/gallery/mercado.svg", "{{letter}}", "M",
     "does not draw {{letter}}", ""},
    {"WhiteboardFormulaNoLongerAddsUp", "answers.xml", "0382", "0383",
     "fish - cats - cats = 8 - 3 - 3 = 2", "<whiteboard"},
    {"ReceiptMarkedAmountWrittenWrong", "clues/boxtobox/boxtobox.xml",
     "name=\"Café molido\" marked=\"true\"", "name=\"Café molido\" marked=\"true\" amount=\"2,67\"",
     "marked amount 2,67 disagrees with answer CALCULADORA, whose amount 2 is 2,76", "Café molido"},
    {"ReceiptMarksTooFewAmounts", "clues/boxtobox/boxtobox.xml",
     "name=\"Cerveza pack 6\" marked=\"true\"", "name=\"Cerveza pack 6\" amount=\"4,38\"",
     "adds up 4 amounts, but the receipt marks 3", "<receipt"},
    {"CalculatorKeyMapCannotTypeTheAnswer", "clues/documents/documents.xml",
     "label=\"×\" types=\"+\"", "label=\"×\" types=\"*\"", "no key types \"+\"", "<calculator"},
    {"CalculatorTwoKeysTypeTheSame", "clues/documents/documents.xml", "label=\"9\" types=\"0\"",
     "label=\"9\" types=\"9\"", "two keys type \"9\"", "label=\"9\""},
    {"CalculatorScreenTypesOtherThanTheInstructions", "layouts/apps/calculator.xml",
     "<CalculadoraChar caracter=\",\"/>", "<CalculadoraChar caracter=\".\"/>",
     "the key \"+\" types \".\", but the calculator instructions say \",\"",
     "<CalculadoraChar caracter=\".\"/>"},
    {"DeparturesRomeRowChanged", "clues/internet/airport.xml", "time=\"21:35\"", "time=\"21:53\"",
     "the marked minutes \"53\" of departures row 4 (es) disagrees with answer DOCUMENTOS_BILLETES",
     "21:53"},
    {"EnglishDestinationChanged", "clues/internet/airport.xml", "city.en=\"ROME\"",
     "city.en=\"ROMA\"", "the marked city \"ROMA\" of departures row 4 (en)", "city.en=\"ROMA\""},
    {"ArrivalsMarkMovedToAnotherRow", "clues/internet/airport.xml",
     "<mark table=\"arrivals\" row=\"4\"", "<mark table=\"arrivals\" row=\"2\"",
     "the marked gate \"9\" of arrivals row 2", "BERLÍN"},
    {"WeatherDigitWrittenOutOfOrder", "clues/weather/weather.xml", "<symbol kind=\"cloud\"/>",
     "<symbol kind=\"cloud\" digit=\"4\"/>",
     "the cloud shows digit 4, but digit 2 of answer INTERNET", "kind=\"cloud\""},
    {"WeatherSymbolTwice", "clues/weather/weather.xml", "<symbol kind=\"snow\"/>",
     "<symbol kind=\"rain\" />", "the rain already appears at line", "<symbol kind=\"rain\" />"},
    {"WeatherSymbolMissing", "clues/weather/weather.xml", "<symbol kind=\"wind\"/>", "",
     "has 6 digits, but the clip shows 5 symbols", "<clip"},
    {"HtmlRedLettersNoLongerSpellTheMapsPassword", "clues/boxtobox/boxtobox.xml",
     "[F]in. [E]l [r]encor [a]caba", "[F]in. [E]l [r]encor acab[o]",
     "the red letters of the es listing's line 31 read FERO, but answer MAPAS (ALBUFERA) goes on "
     "FERA",
     "[F]in. [E]l [r]encor acab[o]"},
    {"RunnerNoteWithAnotherLetter", "data/runner/workouts.xml", "nota=\"L → 7\"", "nota=\"M → 7\"",
     "the notes spell FAM so far, but answer NOTAS (es) is FALLAS", "M → 7"},
    {"RunnerTrailGoesRoundInACircle", "data/runner/workouts.xml", "nota=\"A → 8\"",
     "nota=\"A → 1\"", "the trail of notes comes back to workout 1", "F → 5"},
    {"RunnerNoteNobodyReaches", "data/runner/workouts.xml", "nota=\"\"", "nota=\"X → 1\"",
     "has a note, but the trail from workout 1 never reaches it", "X → 1"},
    {"NightCityLightsMoreWindowsThanATowerHas", "answers.xml", "521314", "521374",
     "answer MUSICA_ECUALIZADOR (521374) lights 7 windows, but a tower has 6", "<city"},
    {"TicketPassengerIsNotTheRecipesPassword", "clues/documents/documents.xml",
     "passenger=\"HUGO SORIANO\"", "passenger=\"HUGO SORIA\"",
     "passenger=\"HUGO SORIA\" without spaces is not answer RECETAS", "<tickets"},
    {"TasksDrawnWithAColourTheNotesCannotShow", "answers.xml", "rojo, verde, azul, azul, gris",
     "rojo, verde, azul, lila, gris", "names the colour \"lila\"", "<todo"},
    {"MailUserNumberMistyped", "data/email/messages.xml", "usuario es 5290417",
     "usuario es 5290471", "no message's es body gives answer RECETAS_USUARIO (5290417)",
     "<emails>"},
    {"MailUserNumberInsideALongerOne", "data/email/messages.xml", "user number is 5290417.",
     "user number is 52904170.", "no message's en body gives answer RECETAS_USUARIO", "<emails>"},
    {"NotesPaletteColourOtherThanThePictures", "layouts/apps/notes.xml",
     "colores=\"#9E9E9E #43A047 #1E88E5 #E53935\"", "colores=\"#9E9E9E #43A047 #1E88E6 #E53935\"",
     "the notes palette's colour 2 is #1E88E6, but the things-to-do picture draws blue as #1E88E5",
     "<NotasController"},
    {"NotesSignsSwapped", "layouts/apps/notes.xml", "signos=\"— ● ■ ▲\"", "signos=\"— ■ ● ▲\"",
     "the notes palette's sign 1 is ■, but the things-to-do picture marks green with ●",
     "<NotasController"},
    {"NotesTaskStartsOutsideThePalette", "layouts/apps/notes.xml",
     "<object name=\"TareaLeer\" anchorMin=\"0 1\" anchorMax=\"1 1\" pivot=\"0 1\" pos=\"40 -294\" "
     "size=\"-80 114\">\n          <Image sprite=\"images/ui/button.png\" slice=\"40 40 40 40\" "
     "color=\"#9E9E9E\"/>",
     "<object name=\"TareaLeer\" anchorMin=\"0 1\" anchorMax=\"1 1\" pivot=\"0 1\" pos=\"40 -294\" "
     "size=\"-80 114\">\n          <Image sprite=\"images/ui/button.png\" slice=\"40 40 40 40\" "
     "color=\"#123456\"/>",
     "the task leer starts in #123456, no colour of the palette", "color=\"#123456\""},
    {"RecipeDoughGramsChanged", "data/recipes/pizza.xml", "gramos=\"300\"", "gramos=\"310\"",
     "the dough weighs 860 g, whose half is not answer MUSICA (425", "<grupo>"},
    {"RecipeDoughIngredientWithoutGrams", "data/recipes/pizza.xml",
     "en=\"Fresh yeast\" gramos=\"10\"", "en=\"Fresh yeast\"", "a dough ingredient without gramos",
     "Fresh yeast"},
};

// gtest finds this by argument-dependent lookup and prints the row's name in its reports instead
// of the bytes of the struct. It has to stay in the namespace of Disagreement.
void PrintTo(const Disagreement& d, std::ostream* out) {
    *out << d.name;
}

class DisagreementTest : public ::testing::TestWithParam<Disagreement> {};

// Breaks a fresh copy of the content, runs the tool, works out the place the error must name, then
// checks the exit code, place, message and the absence of output.
TEST_P(DisagreementTest, FailsWithTheFileAndLine) {
    const Disagreement& d = GetParam();
    ClueSources sources;
    // An answer is changed everywhere in answers.xml (its solution texts spell it too).
    ASSERT_GT(sources.replaceAll(d.file, d.from, d.to), 0) << d.from;

    const ToolRun run = sources.run();
    // Exactly 1 is the tool's own refusal. ToolRun gives -1 for a tool that did not exit normally,
    // so a crash does not count as a detected disagreement.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // The line of the element named in the data file, or the template as a whole.
    std::string expectedFile = sources.content(d.file).string();
    // Stays 0 for a row with an empty lineText, whose error names the file without a line.
    int line = 0;
    if (*d.lineText) {
        // An answer changed in answers.xml is reported where the data file uses it.
        if (std::string(d.file) == "answers.xml") {
            // The loop does not stop at a match, so the last file holding the text wins. A row
            // that edits answers.xml therefore needs a lineText found in only one of these files.
            for (const char* data : {"clues/gallery/gallery.xml", "clues/documents/documents.xml",
                                     "clues/chat/chat.xml"})
                if (int l = sources.lineOf(data, d.lineText)) {
                    expectedFile = sources.content(data).string();
                    line = l;
                }
        } else {
            line = sources.lineOf(d.file, d.lineText);
        }
        // A lineText that matches nothing would otherwise turn into an expected error without a
        // line number and hide the real reason for the failure.
        ASSERT_GT(line, 0) << d.lineText;
    }
    const std::string expected =
        expectedFile + (line ? ":" + std::to_string(line) : "") + ": error: ";
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
    EXPECT_NE(run.output.find(d.message), std::string::npos) << d.message << "\n" << run.output;
    // The tool has to finish its checks before it writes, so one disagreement leaves no out
    // folder, not even a partly filled one.
    EXPECT_FALSE(fs::exists(sources.out())) << "nothing is written when content disagrees";
}

// Makes one test per row, named after it, so a single disagreement can be run with a gtest filter.
INSTANTIATE_TEST_SUITE_P(Clues, DisagreementTest, ::testing::ValuesIn(kDisagreements),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zv::test
