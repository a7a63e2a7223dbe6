/*
 * Sets values on a Preferences object, saves them, and reads them back through a second object
 * opened on the same folder once the first has been destroyed. Other tests spoil prefs.db before
 * opening it, kill a process that has the store open, or take write permission away, then check
 * which values return and whether a damaged file was put aside. Every test that touches the disk
 * owns a TempFolder, so none depends on files left by another.
 */
#include "engine/platform/Preferences.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>

#include "tests/platform/TempFolder.h"

namespace {

using eng::Preferences;
using eng::testing::TempFolder;

// Counts the stores put aside as damaged, by their name prefix. A log put aside along with its
// database carries the same prefix, so names ending in "-wal" are skipped: prefs.db.corrupt-1 and
// prefs.db.corrupt-1-wal count as one.
int countAside(const TempFolder& folder) {
    auto names = folder.entries();
    return static_cast<int>(std::count_if(names.begin(), names.end(), [](const std::string& n) {
        return n.starts_with("prefs.db.corrupt-") && !n.ends_with("-wal");
    }));
}

TEST(Preferences, ValuesSurviveReopen) {
    TempFolder folder;
    {
        // The inner block destroys this object before the folder is opened again, so the values
        // checked below can only come from the disk.
        Preferences prefs = Preferences::open(folder.path());
        ASSERT_TRUE(prefs.isPersistent());
        prefs.setInt("IDIOMA_SELECCIONADO", 1);
        prefs.setInt("negative", -42);
        prefs.setString("ZV_USER", "laura");
        // UTF-8 written as escapes, two bytes for the accented letter and three for the euro sign,
        // so the source file's own encoding has no say in the test.
        prefs.setString("accents", "canci\xC3\xB3n \xE2\x82\xAC");
        prefs.setString("empty", "");
        prefs.setInt("gone", 1);
        EXPECT_TRUE(prefs.save());
        // The key reached the disk with the first save, so the second one has to remove a stored
        // value, not just leave out a new one.
        prefs.deleteKey("gone");
        prefs.setInt("IDIOMA_SELECCIONADO", 0);
        EXPECT_TRUE(prefs.save());
        EXPECT_FALSE(prefs.hasUnsavedChanges());
    }
    Preferences prefs = Preferences::open(folder.path());
    // An absent key reads as 0 too, so the hasKey check that follows is what proves the 0 was
    // stored.
    EXPECT_EQ(prefs.getInt("IDIOMA_SELECCIONADO"), 0);
    EXPECT_TRUE(prefs.hasKey("IDIOMA_SELECCIONADO"));
    EXPECT_EQ(prefs.getInt("negative"), -42);
    EXPECT_EQ(prefs.getString("ZV_USER"), "laura");
    EXPECT_EQ(prefs.getString("accents"), "canci\xC3\xB3n \xE2\x82\xAC");
    EXPECT_TRUE(prefs.hasKey("empty"));
    EXPECT_FALSE(prefs.hasKey("gone"));
    // The five are IDIOMA_SELECCIONADO, negative, ZV_USER, accents and empty; the deleted key must
    // not be counted.
    EXPECT_EQ(prefs.entries().size(), 5u);
}

TEST(Preferences, AbsentKeysAndWrongKindGiveDefaults) {
    Preferences prefs = Preferences::inMemory();
    EXPECT_FALSE(prefs.hasKey("missing"));
    EXPECT_EQ(prefs.getInt("missing"), 0);
    EXPECT_EQ(prefs.getString("missing"), "");
    prefs.setString("name", "x");
    EXPECT_EQ(prefs.getInt("name"), 0);
    prefs.setInt("name", 7);  // the other kind replaces the string
    EXPECT_EQ(prefs.getString("name"), "");
    EXPECT_EQ(prefs.getInt("name"), 7);
}

TEST(Preferences, KeysAreCaseSensitiveOnDisk) {
    TempFolder folder;
    {
        Preferences prefs = Preferences::open(folder.path());
        prefs.setInt("ZV2_Toggle", 1);
        prefs.setString("zv2_toggle", "other");
        // The trailing space is part of the key. Looking it up without the space must find
        // nothing, which shows that keys are neither trimmed nor folded to one case.
        prefs.setInt("ZV2_TOGGLE ", 3);
        ASSERT_TRUE(prefs.save());
    }
    Preferences prefs = Preferences::open(folder.path());
    EXPECT_EQ(prefs.getInt("ZV2_Toggle"), 1);
    EXPECT_EQ(prefs.getString("zv2_toggle"), "other");
    EXPECT_EQ(prefs.getInt("ZV2_TOGGLE "), 3);
    EXPECT_FALSE(prefs.hasKey("ZV2_TOGGLE"));
    EXPECT_EQ(prefs.entries().size(), 3u);
}

TEST(Preferences, DeleteAllThenRewriteIsSavedAsOneChange) {
    TempFolder folder;
    {
        Preferences prefs = Preferences::open(folder.path());
        for (const char* key : {"ZV2_GALERIA", "ZV2_NOTAS", "QT_GAMES_ZV2"})
            prefs.setInt(key, 1);
        ASSERT_TRUE(prefs.save());
        // The three keys are already on disk here. The deletion and the new key go out in a single
        // save, after which only the new key may remain.
        prefs.deleteAll();
        prefs.setInt("IDIOMA_SELECCIONADO", 1);
        ASSERT_TRUE(prefs.save());
    }
    Preferences prefs = Preferences::open(folder.path());
    ASSERT_EQ(prefs.entries().size(), 1u);
    EXPECT_EQ(prefs.getInt("IDIOMA_SELECCIONADO"), 1);
}

TEST(Preferences, UnsavedChangesAreNotWritten) {
    TempFolder folder;
    {
        Preferences prefs = Preferences::open(folder.path());
        prefs.setInt("saved", 1);
        ASSERT_TRUE(prefs.save());
        // Set after the last save and then dropped with the object: destroying a Preferences must
        // not write pending changes.
        prefs.setInt("unsaved", 1);
    }
    Preferences prefs = Preferences::open(folder.path());
    EXPECT_TRUE(prefs.hasKey("saved"));
    EXPECT_FALSE(prefs.hasKey("unsaved"));
}

// Waits for the child's marker on the pipe, at most a few seconds.
bool readMarker(int fd) {
    // poll gives 0 when the 10000 milliseconds run out and -1 on failure; both mean no marker. If
    // the child exits early, its end of the pipe closes and read returns 0 bytes, so the wait ends
    // at once. That needs the parent to have closed its own write end first.
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10000) != 1) return false;
    char c = 0;
    return ::read(fd, &c, 1) == 1 && c == 'S';
}

TEST(Preferences, SavedValuesSurviveSigkill) {
    TempFolder folder;
    {
        // This store is closed again before the fork, so the child opens one of its own and does
        // not inherit an open database.
        Preferences prefs = Preferences::open(folder.path());
        prefs.setInt("before", 5);
        prefs.setInt("deleted later", 1);
        ASSERT_TRUE(prefs.save());
    }
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(fds[0]);
        Preferences prefs = Preferences::open(folder.path());
        // Each flag gets its own save, so the file goes through fifty separate writes before the
        // final one. A failed save exits without sending the marker, which the parent sees as a
        // missing report.
        for (int i = 0; i < 50; ++i) {
            prefs.setInt("flag" + std::to_string(i), i);
            if (!prefs.save()) ::_exit(2);
        }
        prefs.setString("ZV_USER", "marta");
        prefs.deleteKey("deleted later");
        if (!prefs.save()) ::_exit(2);
        // This change stays unsaved when the marker goes out. The child then pauses with the store
        // still open, so SIGKILL ends it before any destructor can tidy up.
        prefs.setInt("never saved", 1);
        (void)!::write(fds[1], "S", 1);
        for (;;)
            ::pause();
    }
    ::close(fds[1]);
    // The result is only kept for now. Asserting here could leave the test with the child still
    // running and not waited for.
    bool marked = readMarker(fds[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(fds[0]);
    ASSERT_TRUE(marked) << "the child never reported its save";
    // Tells a child ended by the signal from one that left by itself through _exit.
    ASSERT_TRUE(WIFSIGNALED(status));

    Preferences prefs = Preferences::open(folder.path());
    EXPECT_EQ(prefs.getInt("before"), 5);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(prefs.getInt("flag" + std::to_string(i)), i);
    EXPECT_EQ(prefs.getString("ZV_USER"), "marta");
    EXPECT_FALSE(prefs.hasKey("deleted later"));
    EXPECT_FALSE(prefs.hasKey("never saved"));
    // Being killed is not damage: the store must open normally, with nothing put aside.
    EXPECT_EQ(countAside(folder), 0);
}

// A store file spoiled in one of the ways a phone's storage spoils them.
struct BadFile {
    // Also becomes the name of the test case, once its spaces are replaced.
    const char* name;
    // Called on a fresh folder before the store is opened. The entries use lambdas without
    // captures, since only those convert to a plain function pointer.
    void (*spoil)(const TempFolder&);
    // What could be saved of the values.
    Preferences::Recovery recovery;
};

// Two hundred values of 100 bytes make at least 20000 bytes, so the file spans several 4096-byte
// pages and can be cut at different depths. Returning destroys the object, so the callers change a
// closed file.
void writeValidStore(const TempFolder& folder) {
    Preferences prefs = Preferences::open(folder.path());
    for (int i = 0; i < 200; ++i)
        prefs.setString("key" + std::to_string(i), std::string(100, 'x'));
    prefs.save();
}

const BadFile kBadFiles[] = {
    {"random bytes",
     [](const TempFolder& f) {
         // The fixed seed gives the same bytes on every run, so a failure can be repeated.
         std::mt19937 random(7);
         std::string bytes(8192, '\0');
         for (char& c : bytes)
             c = static_cast<char>(random());
         f.write("prefs.db", bytes);
     },
     Preferences::Recovery::Lost},
    {"cut inside its first pages",
     [](const TempFolder& f) {
         writeValidStore(f);
         // With pages of 4096 bytes this leaves the first page whole and 1904 bytes of the second.
         std::filesystem::resize_file(f.file("prefs.db"), 6000);
     },
     Preferences::Recovery::Lost},
    {"last page cut off",
     [](const TempFolder& f) {
         writeValidStore(f);
         const auto size = std::filesystem::file_size(f.file("prefs.db"));
         // Takes exactly one page off the end. The pages before it are intact, which is why this
         // case expects a repair and not a total loss.
         std::filesystem::resize_file(f.file("prefs.db"), size - 4096);
     },
     Preferences::Recovery::Repaired},
    {"text file", [](const TempFolder& f) { f.write("prefs.db", "IDIOMA_SELECCIONADO=1\n"); },
     Preferences::Recovery::Lost},
    {"empty file", [](const TempFolder& f) { f.write("prefs.db", ""); },
     Preferences::Recovery::None},
    {"database without the table",
     [](const TempFolder& f) {
         writeValidStore(f);
         // Runs the sqlite3 command-line tool, which must be installed where the tests run. The
         // result is a sound database that lacks the expected table, so only the check of its
         // contents can turn it down.
         std::string cmd = "sqlite3 '" + f.file("prefs.db") +
                           "' 'DROP TABLE prefs; "
                           "CREATE TABLE other (x);'";
         ASSERT_EQ(std::system(cmd.c_str()), 0);
     },
     Preferences::Recovery::Lost},
    {"table with other columns",
     [](const TempFolder& f) {
         // No store exists yet, so sqlite3 creates the file. The table has the expected name but
         // other columns: finding the name alone is not enough to accept it.
         std::string cmd = "sqlite3 '" + f.file("prefs.db") + "' 'CREATE TABLE prefs (k, v);'";
         ASSERT_EQ(std::system(cmd.c_str()), 0);
     },
     Preferences::Recovery::Lost},
};

class PreferencesBadFile : public ::testing::TestWithParam<BadFile> {};

// Opens each spoiled file twice. The first opening must recover what it can, put the old file
// aside and still be able to save; the second must find a healthy store and put nothing more
// aside.
TEST_P(PreferencesBadFile, KeepsWhatCanBeReadKeepsTheFileAsideAndSavesAgain) {
    TempFolder folder;
    GetParam().spoil(folder);
    {
        Preferences prefs = Preferences::open(folder.path());
        EXPECT_TRUE(prefs.isPersistent());
        EXPECT_EQ(prefs.recovery(), GetParam().recovery);
        // Which keys survive a cut file is not fixed, so the test asks only that some do and that
        // each survivor has its full value, not a shortened one.
        if (GetParam().recovery == Preferences::Recovery::Repaired) {
            EXPECT_FALSE(prefs.entries().empty());
            for (const Preferences::Entry& e : prefs.entries())
                EXPECT_EQ(e.stringValue, std::string(100, 'x')) << e.key;
        } else {
            EXPECT_TRUE(prefs.entries().empty());
        }
        // Holds for every case, even the empty file, whose recovery is None.
        EXPECT_EQ(countAside(folder), 1);
        prefs.setInt("ZV2_INIT", 1);
        EXPECT_TRUE(prefs.save());
    }
    Preferences prefs = Preferences::open(folder.path());
    EXPECT_EQ(prefs.getInt("ZV2_INIT"), 1);
    EXPECT_EQ(prefs.recovery(), Preferences::Recovery::None);
    EXPECT_EQ(countAside(folder), 1);
}

// The commonest damage a phone's storage does leaves every value readable: a file whose record
// of free pages is wrong fails its integrity check, but nothing of the player's is lost.
TEST(Preferences, DamagedFreeSpaceKeepsEveryValue) {
    TempFolder folder;
    {
        Preferences prefs = Preferences::open(folder.path());
        // The strings must be saved before half of them are deleted in a second save: removing
        // stored values is what leaves free pages in the file.
        for (int i = 0; i < 300; ++i)
            prefs.setString("key" + std::to_string(i), std::string(60, 'v'));
        prefs.setInt("ZV2_MAPAS", 1);
        ASSERT_TRUE(prefs.save());
        for (int i = 0; i < 150; ++i)
            prefs.deleteKey("key" + std::to_string(i));
        ASSERT_TRUE(prefs.save());
    }
    // The header is patched directly in prefs.db below, so no page may still be waiting in a
    // separate log that could hide the change.
    ASSERT_FALSE(std::filesystem::exists(folder.file("prefs.db-wal")))
        << "closing the store writes its log back";
    {
        // Bytes 36..39 of the header count the free pages: one too many.
        std::fstream file(folder.file("prefs.db"), std::ios::in | std::ios::out | std::ios::binary);
        unsigned char count[4];
        file.seekg(36);
        file.read(reinterpret_cast<char*>(count), 4);
        ASSERT_GT(count[3], 0) << "the store has free pages to miscount";
        // SQLite keeps its header numbers with the highest byte first, so the last byte is the
        // lowest: 00 00 00 03 becomes 00 00 00 04. The pages themselves are not touched.
        count[3] = static_cast<unsigned char>(count[3] + 1);
        // Reading moved the position to 40. The seek goes back to the start of the count, and a
        // file stream also needs one between a read and a write.
        file.seekp(36);
        file.write(reinterpret_cast<const char*>(count), 4);
    }
    {
        Preferences prefs = Preferences::open(folder.path());
        EXPECT_EQ(prefs.recovery(), Preferences::Recovery::Repaired);
        // 300 strings less the 150 deleted, plus the integer ZV2_MAPAS.
        EXPECT_EQ(prefs.entries().size(), 151u);
        EXPECT_EQ(prefs.getInt("ZV2_MAPAS"), 1);
        EXPECT_EQ(prefs.getString("key299"), std::string(60, 'v'));
        EXPECT_FALSE(prefs.hasKey("key0"));
        EXPECT_EQ(countAside(folder), 1);
    }
    Preferences prefs = Preferences::open(folder.path());
    EXPECT_EQ(prefs.recovery(), Preferences::Recovery::None);
    EXPECT_EQ(prefs.entries().size(), 151u);
}

INSTANTIATE_TEST_SUITE_P(Files, PreferencesBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores here: "text
                             // file" becomes "text_file".
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST(Preferences, UnwritableFolderWorksInMemoryAndSaveFails) {
    TempFolder folder;
    folder.write("not-a-folder", "x");
    // A folder inside a regular file can never be created, whoever runs the test.
    Preferences prefs = Preferences::open(folder.file("not-a-folder/data"));
    EXPECT_FALSE(prefs.isPersistent());
    prefs.setInt("ZV2_MAPAS", 1);
    EXPECT_EQ(prefs.getInt("ZV2_MAPAS"), 1);
    EXPECT_FALSE(prefs.save());
    // A failed save must leave the changes marked as pending, so the caller can tell they never
    // reached the disk.
    EXPECT_TRUE(prefs.hasUnsavedChanges());
}

TEST(Preferences, ReadOnlyFolderShowsSavedValuesButCannotSave) {
    TempFolder folder;
    {
        Preferences prefs = Preferences::open(folder.path());
        prefs.setInt("ZV2_NOTAS", 1);
        prefs.setString("ZV_USER", "laura");
        ASSERT_TRUE(prefs.save());
    }
    // Reading and entering stay allowed for everybody. The child needs that once it has given up
    // root, because mkdtemp makes the folder for its owner alone.
    ASSERT_EQ(::chmod(folder.path().c_str(), 0555), 0);
    // The check runs in a child that, when the tests run as root, gives up root: root may write
    // into any folder, so only an ordinary user meets a read-only one.
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(10);
        Preferences prefs = Preferences::open(folder.path());
        // An assertion failing in the child would not be recorded in the parent, so each check
        // sets its own bit in the exit status. A status of 18, for example, is 2 + 16: the saved
        // integer was lost and the new value was not kept in memory.
        int failures = 0;
        failures |= prefs.isPersistent() ? 1 : 0;
        failures |= prefs.getInt("ZV2_NOTAS") == 1 ? 0 : 2;
        failures |= prefs.getString("ZV_USER") == "laura" ? 0 : 4;
        prefs.setInt("ZV2_GALERIA", 1);
        failures |= prefs.save() ? 8 : 0;
        failures |= prefs.getInt("ZV2_GALERIA") == 1 ? 0 : 16;
        ::_exit(failures);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ::chmod(folder.path().c_str(), 0700);
    // Write permission is already back at this point, so even if an assertion ends the test here,
    // TempFolder can still delete the folder.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "bit 1: persistent, 2/4: saved values lost, 8: save "
                                         "claimed success, 16: value not kept in memory";
    EXPECT_EQ(countAside(folder), 0);
    Preferences prefs = Preferences::open(folder.path());
    EXPECT_FALSE(prefs.hasKey("ZV2_GALERIA"));
    EXPECT_EQ(prefs.getInt("ZV2_NOTAS"), 1);
}

}  // namespace
