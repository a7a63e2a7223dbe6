/*
 * Copies a folder of test data into a temporary folder, lets a test edit and search the files
 * there, and deletes the folder when the object goes away. Edits read the whole file, change the
 * text in memory and write it back, so the next reader or tool sees the new content. The text
 * reader at the end serves these edits and searches and also the tests directly.
 */
#include "tests/content/ContentFixture.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

namespace zv::test {

ContentFixture::ContentFixture(const std::string& source) {
    // Together with the process id this gives each instance its own folder, also when test
    // programs run side by side.
    static std::atomic<int> counter{0};
    root_ = std::filesystem::path(::testing::TempDir()) /
            ("zv_content_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    std::filesystem::copy(std::filesystem::path(ZV_TEST_DATA_DIR) / source, root_,
                          std::filesystem::copy_options::recursive);
}

ContentFixture::~ContentFixture() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

bool ContentFixture::replace(const std::string& relative, const std::string& from,
                             const std::string& to) {
    std::string text = readText(root_ / relative);
    const std::size_t at = text.find(from);
    // The file is left unwritten, and the caller learns that its text is not there.
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    std::ofstream(root_ / relative, std::ios::binary | std::ios::trunc) << text;
    return true;
}

int ContentFixture::lineOf(const std::string& relative, const std::string& text) const {
    std::istringstream in(readText(root_ / relative));
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        if (line.find(text) != std::string::npos) return number;
    }
    return 0;
}

std::string readText(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened yields an empty
    // string, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace zv::test
