/*
 * Runs a tool from the build folder through the shell and returns its exit code with all it
 * printed. Each part of the command is quoted first, so the shell passes paths and arguments on
 * unchanged.
 */
#include "tests/content/ToolRun.h"

#include <array>
#include <cstdio>

#include <sys/wait.h>

namespace zv::test {
namespace {

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (const char c : text) {
        if (c == '\'') {
            // Nothing can be escaped inside single quotes, so the quote is closed, an escaped one
            // added and a new one opened: it's becomes 'it'\''s'.
            out += "'\\''";
        } else {
            out += c;
        }
    }
    return out + "'";
}

}  // namespace

std::filesystem::path ToolRun::toolPath(const std::string& tool) {
    // Every executable of the build lands in the build folder, the parent of the content.
    return std::filesystem::path(ZV_CONTENT_DIR).parent_path() / tool;
}

ToolRun ToolRun::run(const std::string& tool, std::initializer_list<std::string> arguments) {
    std::string command = quoted(toolPath(tool).string());
    for (const std::string& argument : arguments)
        command += " " + quoted(argument);
    command += " 2>&1";

    ToolRun result;
    FILE* pipe = ::popen(command.c_str(), "r");
    // The exit code keeps its default of -1, which no tool can return.
    if (!pipe) return result;
    std::array<char, 4096> buffer;
    for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        result.output.append(buffer.data(), n);
    // The output is read to its end first; closing the pipe earlier could cut off a tool that is
    // still writing.
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace zv::test
