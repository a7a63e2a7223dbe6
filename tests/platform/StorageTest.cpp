/*
 * Checks whole-file reads and writes, and the data folder that relative names are placed in. The
 * central rule is that a write replaces a file completely or leaves the old one as it was, which
 * is tried with blocked targets and with a writer killed at different moments. The chosen data
 * folder is shared by the whole process, so the test that changes it goes back to the default at
 * the end.
 */
#include "engine/platform/Storage.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/platform/TempFolder.h"

namespace {

using eng::Storage;
using eng::testing::TempFolder;

// Content made of one repeated byte shows a mixture of two writes as soon as any byte differs.
std::vector<uint8_t> filled(size_t size, uint8_t byte) {
    return std::vector<uint8_t>(size, byte);
}

TEST(Storage, WritesAndReadsBytesAndText) {
    TempFolder folder;
    std::string path = folder.file("data.bin");
    // Zero bytes in the middle show that the length is kept and that the data is not treated as a
    // C string.
    std::vector<uint8_t> bytes = {0, 1, 2, 255, 0, 10};
    ASSERT_TRUE(Storage::writeAllBytes(path, bytes));
    EXPECT_TRUE(Storage::fileExists(path));
    EXPECT_EQ(Storage::readAllBytes(path), bytes);

    ASSERT_TRUE(Storage::writeAllText(path, "Hola, \xC3\xB1u\n"));
    EXPECT_EQ(Storage::readAllText(path), "Hola, \xC3\xB1u\n");
    ASSERT_TRUE(Storage::writeAllBytes(path, {}));
    // An empty file gives an empty vector, unlike a missing one, which gives nullopt.
    EXPECT_EQ(Storage::readAllBytes(path), std::vector<uint8_t>{});
    // Only the file itself is left: no temporary files behind.
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"data.bin"});
}

TEST(Storage, TextReaderDropsByteOrderMark) {
    TempFolder folder;
    folder.write("bom.txt", "\xEF\xBB\xBFtexto");
    EXPECT_EQ(Storage::readAllText(folder.file("bom.txt")), "texto");
}

TEST(Storage, MissingFilesAndFoldersAreNotFiles) {
    TempFolder folder;
    EXPECT_FALSE(Storage::fileExists(folder.file("nothing")));
    EXPECT_FALSE(Storage::fileExists(folder.path()));
    EXPECT_EQ(Storage::readAllBytes(folder.file("nothing")), std::nullopt);
    EXPECT_EQ(Storage::readAllText(folder.path()), std::nullopt);
}

TEST(Storage, FailedWriteLeavesTheOldFile) {
    TempFolder folder;
    std::string path = folder.file("save.xml");
    ASSERT_TRUE(Storage::writeAllText(path, "old"));
    // A folder in the way of the rename makes the replacement fail after the data was written.
    std::filesystem::create_directories(folder.file("blocked"));
    EXPECT_FALSE(Storage::writeAllText(folder.file("blocked"), "new"));
    EXPECT_FALSE(Storage::writeAllText(folder.file("no/such/folder/file"), "new"));
    EXPECT_EQ(Storage::readAllText(path), "old");
    auto names = folder.entries();
    // Directory iteration has no fixed order, so the names are sorted before comparing. The exact
    // list also proves that neither failed write left a temporary file.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"blocked", "save.xml"}));
}

TEST(Storage, KilledWriterLeavesOldOrNewFile) {
    TempFolder folder;
    std::string path = folder.file("big.bin");
    // One mebibyte, 1048576 bytes, so that a write takes long enough for the kill to land inside
    // it.
    const size_t size = 1 << 20;
    ASSERT_TRUE(Storage::writeAllBytes(path, filled(size, 'A')));
    // The delay before the kill grows from 3 milliseconds in round 0 to 52 in round 7, so the
    // writer is stopped at different points.
    for (int round = 0; round < 8; ++round) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Runs from B to Z, then starts again at A. The loop has no exit, so the child never
            // goes on into the parent's checks.
            for (uint8_t byte = 'B';; byte = byte == 'Z' ? 'A' : byte + 1)
                Storage::writeAllBytes(path, filled(size, byte));
        }
        ::usleep(static_cast<useconds_t>(3000 + round * 7000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        auto content = Storage::readAllBytes(path);
        ASSERT_TRUE(content.has_value());
        ASSERT_EQ(content->size(), size) << "round " << round;
        uint8_t first = content->front();
        EXPECT_TRUE(std::all_of(content->begin(), content->end(),
                                [first](uint8_t b) { return b == first; }))
            << "round " << round << ": the file mixes two writes";
    }
}

TEST(Storage, SetFolderCreatesItAndPathsLiveInside) {
    TempFolder folder;
    std::string data = folder.file("deep/data-dir");
    ASSERT_TRUE(Storage::setFolder(data));
    EXPECT_TRUE(std::filesystem::is_directory(data));
    EXPECT_EQ(Storage::folder(), data + "/");
    EXPECT_EQ(Storage::pathOf("zv2.db"), data + "/zv2.db");

    folder.write("file", "x");
    // A regular file stands where the parent folder should be. The failed call must leave the
    // earlier folder in force.
    EXPECT_FALSE(Storage::setFolder(folder.file("file/sub")));
    EXPECT_EQ(Storage::folder(), data + "/");
    Storage::useDefaultFolder();
}

}  // namespace
