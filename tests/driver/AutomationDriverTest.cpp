/*
 * Plays text scripts through the automation driver against a game drawn offscreen, and checks the
 * replies, the failure count and the frames run. Each test builds a DriverFixture, whose run()
 * hands the script to the driver; the driver acts on the engine and writes its replies to `out`, a
 * refused command giving an "error: " line and adding to failures(). Replies and failures pile up
 * for the life of a fixture, so a test that expects exact output starts from a new one. The tests
 * on `dump` pick single attributes out of its lines by searching the text.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tests/driver/DriverFixture.h"

namespace {

using zvtest::DriverFixture;

std::string dataFile(const std::string& name) {
    auto text = zvtest::readFile(std::string(ZV_TEST_DATA_DIR) + "/driver/" + name);
    // The failure recorded here does not stop the test: the caller goes on with the fallback text,
    // and its own checks then fail too.
    if (!text) ADD_FAILURE() << "missing test data " << name;
    return text.value_or("");
}

TEST(AutomationDriver, PlaysTheScriptThroughTheRealInputPath) {
    DriverFixture f("driver/screen.xml");
    ASSERT_TRUE(f.errors.empty()) << f.errors.report();
    const std::string shot = f.folder.file("frame.png");
    std::string script = dataFile("play.txt");
    // play.txt must contain the word SHOT, four characters long, where the path of the temporary
    // picture goes; without it find() gives npos and replace() throws.
    script.replace(script.find("SHOT"), 4, shot);

    const int failures = f.run(script);

    EXPECT_EQ(f.out.str(), dataFile("expected.txt"));
    EXPECT_EQ(failures, 6) << "each faulty line counts once";
    EXPECT_TRUE(f.driver->quitRequested());
    EXPECT_TRUE(f.engine.quitRequested());
    EXPECT_FALSE(f.prefs.hasUnsavedChanges()) << "quit saves";
    // The screenshot is the frame a player would see: the notice and its cover are in it.
    SDL_Surface* png = IMG_Load(shot.c_str());
    // Stops the test here if the file could not be read, because the lines below use the surface's
    // fields.
    ASSERT_NE(png, nullptr) << IMG_GetError();
    EXPECT_EQ(png->w, 1080);
    EXPECT_EQ(png->h, 1920);
    // The conversion fixes the layout at four bytes per pixel in the order r, g, b, a, whatever
    // format the PNG was loaded in, which is what `pixel` relies on. Rows are stepped by pitch, as
    // a row may be longer than its pixels.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    auto pixel = [&](int x, int y) {
        const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
        return eng::Color{p[0], p[1], p[2], p[3]};
    };
    // The background (#203040) half covered by the black cover at 50%.
    const eng::Color corner = pixel(5, 5);
    // Half of 0x20 is 16 and half of 0x40 is 32; the tolerance of 2 leaves room for rounding in
    // the blend.
    EXPECT_NEAR(corner.r, 0x20 / 2, 2);
    EXPECT_NEAR(corner.b, 0x40 / 2, 2);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
}

TEST(AutomationDriver, WaitAdvancesGameTimeByWholeFrames) {
    DriverFixture f("driver/screen.xml");
    // The cases share one fixture, so their order matters. The first 0.1 s needs four frames, at
    // 0, 1/30, 2/30 and 3/30 s, as the first of them adds no time; the same wait then needs three.
    // A wait shorter than a frame is rounded up to one whole frame, and a wait of 0 runs none.
    struct Case {
        const char* line;
        double seconds;
        int frames;
    };
    // The first case starts the clock: the run's first frame is at time 0.
    for (const Case& c : {Case{"wait 0.1", 0.1, 4}, Case{"wait 0.1", 0.1, 3}, Case{"wait 1", 1, 30},
                          Case{"wait 0.01", 1.0 / 30, 1}, Case{"wait 0", 0, 0},
                          Case{"frames 4", 4.0 / 30, 4}, Case{"wait 0.5", 0.5, 15}}) {
        // Both totals keep growing from case to case, so each case is measured from where the last
        // one ended.
        const int frames = f.framesRun;
        const double time = f.engine.time().time();
        EXPECT_TRUE(f.driver->runLine(c.line));
        EXPECT_NEAR(f.engine.time().time() - time, c.seconds, 1e-9) << c.line;
        EXPECT_EQ(f.framesRun - frames, c.frames) << c.line;
    }
    EXPECT_EQ(f.driver->failures(), 0);
}

TEST(AutomationDriver, SelectorsFindByPathNameTextAndType) {
    DriverFixture f("driver/screen.xml");
    f.run(
        "frames 1\n"
        "text Screen/Count\n"
        "text #Caption\n"
        "text =Más\n"
        "visible %Pad\n"
        "visible %Pad[1]\n"
        "visible %Pad[2]\n"
        "visible #Cover\n"
        "visible Screen/Nothing\n"
        "visible Screen//Count\n"
        "text %Pad[x]\n"
        "visible =Dos\\nlíneas\n");
    EXPECT_EQ(f.out.str(),
              "0\n"
              "Más\n"
              "Más\n"
              "true\n"
              "true\n"
              "error: no active object carries Pad[2]\n"
              "false\n"
              "error: no object at 'Screen/Nothing'\n"
              "error: no object at 'Screen//Count'\n"
              "error: bad index in '%Pad[x]' (write %Type[N], N from 0)\n"
              "true\n");
    // The four error replies above. The "false" for the hidden Cover is an answer, not a failure.
    EXPECT_EQ(f.driver->failures(), 4);
}

// Numbers a script cannot mean: each is refused with an error line, runs no frame and moves
// nothing.
TEST(AutomationDriver, NumbersOutOfRangeAreRefused) {
    // Besides NaN, infinities and negative values, the list holds numbers too large for their type
    // (1e400 for a double, 99999999999 for a 32-bit int), notations that are not accepted (0x10,
    // and 1e3 as a frame count), values outside a command's range and a dragat that lacks its last
    // number.
    for (const char* line : {"wait nan",
                             "wait -nan",
                             "wait inf",
                             "wait -1",
                             "wait 1e9",
                             "wait 1e400",
                             "wait 0x10",
                             "frames -1",
                             "frames 99999999999",
                             "frames 1e3",
                             "drag #Plus nan 0",
                             "drag #Plus 0 inf",
                             "drag #Plus 0 -inf",
                             "drag #Plus 1e9 0",
                             "dragat 0.5 0.5 0",
                             "dragat 1.5 0.5 0 10",
                             "dragat 0.5 0.5 nan 0",
                             "dragat 0.5 0.5 0 2e4",
                             "down 10 #Plus",
                             "down -1 #Plus",
                             "up 99999999999",
                             "up -5"}) {
        // A new fixture for each line, so that one error and one failure belong to that line
        // alone.
        DriverFixture f("driver/screen.xml");
        const int frames = f.framesRun;
        f.run(std::string(line) + "\n");
        const std::string out = f.out.str();
        // rfind with position 0 can match only at the very start, so this is a test for a prefix.
        EXPECT_EQ(out.rfind("error: ", 0), 0u) << line << ": " << out;
        EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << line;
        EXPECT_EQ(f.framesRun, frames) << line;
        EXPECT_EQ(f.driver->failures(), 1) << line;
    }
}

TEST(AutomationDriver, KeysReachTheBackListenersAndTheFocusedField) {
    DriverFixture f("driver/screen.xml");
    int backs = 0;
    f.events.addBackListener([&backs] { ++backs; });
    auto* field = f.engine.scenes().current()->root().findPath("Screen/Field");
    std::string submitted;
    field->getComponent<eng::InputField>()->onSubmit = [&](const std::string& t) { submitted = t; };
    // The back key comes before the tap, while no field has been focused. Only the first space
    // after `type` is a separator, so " ñu " is typed with a space at each end; backspace takes
    // the last one, and both `text` and the submitted value are " ñu".
    f.run("key back\ntap #Field\ntype  ñu \nkey backspace\ntext #Field\nkey enter\nkey home\n");
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(submitted, " ñu") << "typed text keeps its spaces";
    EXPECT_EQ(f.out.str(), " ñu\nerror: key: unknown key 'home' (back, backspace or enter)\n");
}

TEST(AutomationDriver, TheKeyboardGoesWithAFocusedFieldThatIsDestroyed) {
    DriverFixture f("driver/screen.xml");
    f.run("keyboard\ntap #Field\nkeyboard\n");
    f.engine.scenes().current()->root().findPath("Screen/Field")->destroy();
    // Destroying the field happens outside the script, so one frame is run before the keyboard is
    // asked about again. The misspelt `app` command marks the end of that second reply.
    f.run("frames 1\nkeyboard\napp sideways\n");
    const std::string out = f.out.str();
    EXPECT_EQ(out.rfind("closed\nopen default ", 0), 0u) << out;
    EXPECT_NE(out.find("\nclosed\nerror: app: takes background"), std::string::npos) << out;
}

TEST(AutomationDriver, HiddenObjectsCannotBeTapped) {
    DriverFixture f("driver/screen.xml");
    // The press of finger 2 is refused, so it leaves no finger down, and the `up` that follows is
    // an error as well.
    f.run("tap Screen/Later\ndown 2 Screen/Cover\nup 2\n");
    EXPECT_EQ(f.out.str(),
              "error: 'Screen/Later' is hidden: nothing of it can be touched\n"
              "error: 'Screen/Cover' is hidden: nothing of it can be touched\n"
              "error: up: finger 2 is not down\n");
}

TEST(AutomationDriver, TheScriptStopsWhenTheGameEnds) {
    DriverFixture f("driver/screen.xml");
    // The last line would have printed the count, so the empty output shows that nothing after
    // `quit` was carried out.
    f.run("frames 2\nquit\nframes 5\ntext #Count\n");
    EXPECT_EQ(f.out.str(), "");
    EXPECT_FALSE(f.driver->runLine("text #Count"));
}

TEST(AutomationDriver, AShotThatCannotBeWrittenIsAFailure) {
    DriverFixture f("driver/screen.xml");
    f.run("shot /nonexistent-folder/frame.png\n");
    EXPECT_EQ(f.driver->failures(), 1);
    // Only the start of the message is compared, up to the path; what follows it is left open.
    EXPECT_EQ(f.out.str().rfind("error: shot: cannot write /nonexistent-folder/frame.png", 0), 0u)
        << f.out.str();
}

// A picture's alt text (the file the content build writes beside it) is what `dump` shows of it,
// line breaks kept; a picture without one has no alt attribute.
TEST(AutomationDriver, DumpShowsTheAltTextOfAPicture) {
    DriverFixture f("driver/pictures.xml");
    ASSERT_TRUE(f.errors.empty()) << f.errors.report();
    std::string alt =
        zvtest::readFile(std::string(ZV_CONTENT_DIR) + "/images/clues/gallery/photo5_en.alt")
            .value_or("");
    ASSERT_FALSE(alt.empty());
    // Line breaks at the end of the file are not part of the alt text, while those between its
    // lines are kept and compared.
    while (alt.back() == '\n')
        alt.pop_back();
    // Builds the text as it has to stand inside an attribute: `dump` gives each object one line,
    // so a line break within a value is written as &#10;.
    std::string escaped;
    for (char c : alt)
        escaped += c == '\n' ? std::string("&#10;") : std::string(1, c);

    f.run("frames 1\ndump\n");
    const std::string dump = f.out.str();
    const std::size_t photo = dump.find("name=\"Photo\"");
    const std::size_t back = dump.find("name=\"Back\"");
    ASSERT_NE(photo, std::string::npos) << dump;
    ASSERT_NE(back, std::string::npos) << dump;
    // Cuts out the rest of the object's line from its name onwards, so an alt belonging to another
    // object cannot satisfy or spoil the checks.
    const std::string photoLine = dump.substr(photo, dump.find('\n', photo) - photo);
    const std::string backLine = dump.substr(back, dump.find('\n', back) - back);
    EXPECT_NE(photoLine.find(" alt=\"" + escaped + "\""), std::string::npos) << photoLine;
    // Makes sure the picture's text really has several lines; with a single line the escaping
    // would go untested.
    EXPECT_NE(escaped.find("&#10;"), std::string::npos) << "one line per thing read";
    EXPECT_EQ(backLine.find(" alt="), std::string::npos) << backLine;
}

}  // namespace

namespace {

// The memory report names what holds pixels after a frame: the picture drawn, in the listing and
// in the labelled line's figure for the content folder's pictures.
TEST(AutomationDriver, MemoryReportCountsThePicturesDrawn) {
    DriverFixture f("driver/pictures.xml");
    ASSERT_TRUE(f.errors.empty()) << f.errors.report();
    f.run("frames 1\nmemory pictures\nmemory gallery\n");
    const std::string out = f.out.str();
    EXPECT_EQ(f.driver->failures(), 0) << out;
    EXPECT_NE(out.find("picture images/clues/gallery/photo5_en.png "), std::string::npos) << out;
    const std::size_t line = out.find("memory gallery rss_MB=");
    ASSERT_NE(line, std::string::npos) << out;
    // The search begins at the labelled line, so that nothing in the listing before it is taken
    // for the figure.
    const std::size_t figure = out.find("pictures_MB=", line);
    ASSERT_NE(figure, std::string::npos) << out;
    // 12 is the length of "pictures_MB=", which puts the pointer on the first digit; atof stops at
    // the first character that is not part of the number.
    EXPECT_GT(std::atof(out.c_str() + figure + 12), 0.0) << out;
    for (const char* holder : {"peak_MB=", "heap_MB=", "made_MB=", "texts_MB=", "audio_MB="})
        EXPECT_NE(out.find(holder, line), std::string::npos) << holder;
}

// The attribute `name` of the dump line of the object `object` ("" when it has none).
std::string attribute(const std::string& dump, const std::string& object, const std::string& name) {
    const std::size_t at = dump.find("name=\"" + object + "\"");
    if (at == std::string::npos) return "";
    const std::string line = dump.substr(at, dump.find('\n', at) - at);
    // The space in front keeps a short name from matching the tail of a longer one. Only
    // attributes that come after name= on the line are found.
    const std::size_t from = line.find(" " + name + "=\"");
    if (from == std::string::npos) return "";
    // Skips the space, the name, the equals sign and the opening quote: for `text` that is 4 + 3 =
    // 7 characters. The value then runs to the next quote.
    const std::size_t start = from + name.size() + 3;
    return line.substr(start, line.find('"', start) - start);
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// Reads "x y w h". A missing attribute leaves zeros, and the width check at the end of the next
// test then fails even if both boxes are missing, as 0 > 0 is false.
Box box(const std::string& text) {
    Box b;
    std::istringstream(text) >> b.x >> b.y >> b.w >> b.h;
    return b;
}

// A one-line text longer than its box stays inside it: cut with "…" where it no longer fits, or
// drawn smaller when the layout asks to shrink it (a wrapped text too, to the box's height);
// `dump` says what the player sees (`shown`) and where (`ink`), while `text` still reads the
// whole text. Texts that fit are left alone; a wrapped one that runs out of its box is told.
TEST(AutomationDriver, AOneLineTextTooLongForItsBoxStaysInsideIt) {
    DriverFixture f("driver/texts.xml");
    ASSERT_TRUE(f.errors.empty()) << f.errors.report();
    f.run(
        "frames 1\ntap Texts/Field\ntype Una contraseña demasiado larga para el campo\ndump\n"
        "text Texts/Cut\n");
    const std::string out = f.out.str();
    // What `dump` should report for a text: Whole has no `shown` at all, Cut ends in an ellipsis,
    // Smaller shows everything at a reduced scale, ItsEnd shows only the last part, and RunsOut is
    // drawn in full beyond its box.
    enum class Seen { Whole, Cut, Smaller, SmallerAndCut, ItsEnd, RunsOut };
    const struct {
        const char* object;
        Seen seen;
    } cases[] = {
        {"Cut", Seen::Cut},           {"Centred", Seen::Cut},
        {"Shrunk", Seen::Smaller},    {"TooLongToShrink", Seen::SmallerAndCut},
        {"Whole", Seen::Whole},       {"Sized", Seen::Whole},
        {"Wrapped", Seen::Whole},     {"Typed", Seen::ItsEnd},
        {"Paragraph", Seen::Smaller}, {"Spilling", Seen::RunsOut},
    };
    // Takes several bytes in UTF-8, so the code below measures it with size() and never compares a
    // single character.
    const std::string ellipsis = "…";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        const std::string shown = attribute(out, c.object, "shown");
        const std::string text = attribute(out, c.object, "text");
        const std::string scale = attribute(out, c.object, "scale");
        if (c.seen == Seen::Whole) {
            EXPECT_EQ(shown, "") << "drawn as it is";
            continue;
        }
        if (c.seen == Seen::RunsOut) {
            // Said, not mended: the layout did not ask to shrink it.
            EXPECT_EQ(shown, "");
            const Box ink = box(attribute(out, c.object, "ink"));
            EXPECT_GT(ink.h, box(attribute(out, c.object, "rect")).h);
            continue;
        }
        ASSERT_FALSE(shown.empty()) << out;
        const bool cut = c.seen == Seen::Cut || c.seen == Seen::SmallerAndCut;
        if (cut) {
            ASSERT_GT(shown.size(), ellipsis.size());
            EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis);
            // Without its ellipsis, what is shown must be the start of the full text, so a cut
            // that dropped or changed characters earlier on would be caught.
            EXPECT_EQ(text.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u)
                << "the start of " << text;
        }
        if (c.seen == Seen::Smaller) {
            EXPECT_EQ(shown, text) << "all of it, smaller";
        }
        if (c.seen == Seen::ItsEnd) {
            ASSERT_LT(shown.size(), text.size());
            EXPECT_EQ(text.substr(text.size() - shown.size()), shown) << "what was typed last";
        }
        const bool smaller = c.seen == Seen::Smaller || c.seen == Seen::SmallerAndCut;
        // Holds both ways: a reduced text must report its scale, and a text that was only cut must
        // not.
        EXPECT_EQ(!scale.empty(), smaller) << scale;
        if (c.seen == Seen::SmallerAndCut) {
            EXPECT_EQ(scale, "50%") << "no smaller than half";
        }
        const Box ink = box(attribute(out, c.object, "ink"));
        const Box rect = box(attribute(out, c.object, "rect"));
        // Sideways both edges are checked, so ink shifted out of the box fails even when it is
        // narrow enough; vertically only the heights are compared.
        EXPECT_GE(ink.x, rect.x);
        EXPECT_LE(ink.x + ink.w, rect.x + rect.w);
        EXPECT_LE(ink.h, rect.h);
        // Guards against cutting or shrinking too much: in a box 200 wide the ink must be wider
        // than 150.
        EXPECT_GT(ink.w, rect.w * 3 / 4) << "it uses its box";
    }
    // The line breaks on both sides pick out the reply to `text Texts/Cut`, a line of its own, and
    // not the same words inside a dump attribute.
    EXPECT_NE(out.find("\nLista de la compra del sábado\n"), std::string::npos)
        << "text reads the whole text\n"
        << out;
    EXPECT_EQ(f.driver->failures(), 0) << out;
}

}  // namespace
