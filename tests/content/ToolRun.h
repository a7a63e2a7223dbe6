#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>

namespace zv::test {

/// Runs one of the build's content tools the way the build does, and keeps what it said.
struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output and standard error together

    /// Runs the tool named `tool` (zv_chatdb, zv_answers, ...) from the build folder.
    static ToolRun run(const std::string& tool, std::initializer_list<std::string> arguments);

    static std::filesystem::path toolPath(const std::string& tool);
};

}  // namespace zv::test
