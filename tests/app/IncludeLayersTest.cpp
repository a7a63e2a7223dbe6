/*
 * Runs the project's include check script on a small throwaway tree, so its rules can be tested
 * with files made to break them. Each test has its own temporary folder: SetUp puts the script in
 * it, Write adds source files and Run executes the script there, returning its exit status and its
 * text. Files must be written before Run, which checks the tree as it stands. One test mixes
 * allowed and forbidden files, the other expects a tree with only allowed includes to pass.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The layer check run on a small tree of its own: each file holds one include, good or bad.
class IncludeLayers : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder has to exist first, because copy_file does not create missing parents.
        fs::create_directories(fs::path(dir_.path()) / "tools");
        fs::copy_file(fs::path(ZV_SOURCE_DIR) / "tools/check_includes.sh",
                      fs::path(dir_.path()) / "tools/check_includes.sh");
    }

    void Write(const std::string& name, const std::string& text) { dir_.write(name, text); }

    // The check's exit status and what it printed.
    int Run(std::string& out) {
        // A repository of its own keeps git from finding one in a parent folder. The && chain
        // means a failed step gives its own status and the check is not run.
        const std::string command =
            "cd '" + dir_.path() + "' && git init -q . && bash tools/check_includes.sh 2>&1";
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return -1;
        std::array<char, 512> buffer{};
        while (std::fgets(buffer.data(), buffer.size(), pipe))
            out += buffer.data();
        const int status = ::pclose(pipe);
        // The wait status packs more than the exit code: on Linux, exit 1 arrives from pclose as
        // 256 and becomes 1 here.
        return WEXITSTATUS(status);
    }

    eng::testing::TempFolder dir_;
};

TEST_F(IncludeLayers, EveryIncludeAgainstTheLayersIsNamedWithItsLine) {
    // Allowed: text tables anywhere, an app's own folder, the framework, the shell.
    Write("shell/Gate.cpp", "#include \"apps/docs/boxtobox/DropBoxTextos.h\"\n");
    Write("apps/docs/notes/Notes.cpp",
          "#include \"apps/docs/notes/NotasTextos.h\"\n#include \"apps/framework/App.h\"\n"
          "#include \"shell/MobileController.h\"\n#include \"apps/media/maps/MapasTextos.h\"\n");
    Write("app/main.cpp", "#include <SDL_main.h>\n#include \"apps/chat/ComponentesChat.h\"\n");
    // Against them, one per file, on a known line.
    Write("engine/core/Bad.cpp", "// one\n#include \"shell/KeyTextos.h\"\n");
    Write("shell/Bad.cpp", "#include \"apps/chat/WhatsappController.h\"\n");
    Write("apps/framework/Bad.cpp", "#include \"apps/chat/DB_Connection.h\"\n");
    Write("apps/docs/settings/Bad.cpp", "#include \"apps/chat/WhatsappController.h\"\n");
    // No include here: the file's place directly under apps/media is what gets reported, so the
    // path is expected without a line number.
    Write("apps/media/Loose.cpp", "\n");
    Write("apps/chat/Sql.cpp", "\n\n#include <sqlite3.h>\n");
    Write("app/Other.cpp", "#include <SDL_timer.h>\n");
    Write("apps/chat/Whole.cpp", "auto* t = MobileController::telefono;\n");

    std::string out;
    EXPECT_EQ(Run(out), 1) << out;
    for (const char* where :
         {"engine/core/Bad.cpp:2:", "shell/Bad.cpp:1:", "apps/framework/Bad.cpp:1:",
          "apps/docs/settings/Bad.cpp:1:", "apps/media/Loose.cpp:", "apps/chat/Sql.cpp:3:",
          "app/Other.cpp:1:", "apps/chat/Whole.cpp:1:"})
        EXPECT_NE(out.find(where), std::string::npos) << where << "\n" << out;
    for (const char* fine : {"shell/Gate.cpp", "apps/docs/notes/Notes.cpp", "app/main.cpp"})
        EXPECT_EQ(out.find(fine), std::string::npos) << fine << "\n" << out;
    // One finding for each bad file, counting Loose.cpp and Whole.cpp, which hold no include at
    // all.
    EXPECT_NE(out.find("8 include(s) against the layers"), std::string::npos) << out;
}

TEST_F(IncludeLayers, ATreeThatFollowsTheLayersPasses) {
    Write("engine/core/A.cpp", "#include \"engine/core/A.h\"\n#include <SDL.h>\n");
    Write("apps/chat/B.cpp", "#include \"apps/chat/B.h\"\n#include \"shell/KeyTextos.h\"\n");
    std::string out;
    EXPECT_EQ(Run(out), 0) << out;
}

}  // namespace
