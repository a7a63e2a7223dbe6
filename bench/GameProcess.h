#pragma once

// Whole-process runs of a built program for the benchmarks that measure what a player's machine
// sees: wall time until the program first answers on its standard output, and peak resident
// memory of the whole process (the kernel's own figure, shared libraries and driver included).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zvbench {

/// CPU seconds used so far by every thread of a running process, from the scheduler's own
/// nanosecond counts (/proc/PID/task/*/schedstat); -1 where the system does not give them.
inline double cpuSecondsOf(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    double total = 0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "schedstat");
        double nanoseconds = 0;
        if (in >> nanoseconds) {
            total += nanoseconds;
            any = true;
        }
    }
    return any ? total / 1e9 : -1;
}

/// The resident set of a running process now, in bytes (the kernel's sum, 0 when unreadable).
inline double residentBytesOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    double kilobytes = 0;
    while (in >> key)
        if (key == "Rss:" && in >> kilobytes) return kilobytes * 1024;
    return 0;
}

/// The resident set of a running process by what is mapped: each file by its name (a library,
/// the program itself, the GL driver), and "[heap]", "[stack]" and "[anon]" (other allocations:
/// large blocks, threads' stacks, a driver's own memory), in bytes.
inline std::map<std::string, double> residentByMapping(pid_t pid) {
    std::map<std::string, double> bytes;
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps");
    std::string line, name = "[anon]";
    while (std::getline(in, line)) {
        // A mapping's first line: "start-end perms offset dev inode [path]"; its fields follow.
        const size_t dash = line.find('-');
        if (dash != std::string::npos && dash > 0 &&
            line.find_first_not_of("0123456789abcdef") == dash) {
            size_t at = 0;
            for (int field = 0; field < 5 && at != std::string::npos; ++field)
                at = line.find(' ', line.find_first_not_of(' ', at));
            const size_t path = at == std::string::npos ? at : line.find_first_not_of(' ', at);
            name = path == std::string::npos ? "[anon]" : line.substr(path);
            if (const size_t deleted = name.find(" (deleted)"); deleted != std::string::npos)
                name.erase(deleted);
            if (const size_t slash = name.rfind('/'); slash != std::string::npos)
                name.erase(0, slash + 1);
        } else if (line.rfind("Rss:", 0) == 0) {
            bytes[name] += std::atof(line.c_str() + 4) * 1024;
        }
    }
    return bytes;
}

struct ProcessRun {
    bool exitedCleanly = false;
    /// Seconds from the start of the process until its first line on standard output (-1: none).
    double firstLineSeconds = -1;
    /// CPU seconds the process had used (all its threads) when that first line came: what the
    /// start costs on a machine where other programs take turns on the cores (-1: none).
    double firstLineCpuSeconds = -1;
    /// Seconds from the start until it ended.
    double totalSeconds = 0;
    /// Peak resident set of the process, in bytes.
    double peakBytes = 0;
    /// Everything the program wrote on standard output.
    std::string output;
    /// With `sampleMappings`: the resident set by mapping (residentByMapping) when it was largest
    /// at one of the moments the program wrote something.
    std::map<std::string, double> mappingsAtPeak;
};

/// Runs `program` with `args`, adding `env` ("NAME=value") to this process's environment. The
/// program's log (standard error) is discarded.
inline ProcessRun runProcess(const std::string& program, const std::vector<std::string>& args,
                             const std::vector<std::string>& env = {},
                             bool sampleMappings = false) {
    ProcessRun run;
    int out[2];
    if (::pipe(out) != 0) return run;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(out[1], STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        if (null >= 0) ::dup2(null, STDERR_FILENO);
        ::close(out[0]);
        ::close(out[1]);
        for (const std::string& e : env)
            ::putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (pid < 0) {
        ::close(out[0]);
        return run;
    }
    char buffer[4096];
    double sampledPeak = 0;
    for (;;) {
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        if (run.firstLineSeconds < 0) {
            run.firstLineSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            run.firstLineCpuSeconds = cpuSecondsOf(pid);
        }
        run.output.append(buffer, static_cast<size_t>(n));
        if (sampleMappings)
            if (const double now = residentBytesOf(pid); now > sampledPeak) {
                sampledPeak = now;
                run.mappingsAtPeak = residentByMapping(pid);
            }
    }
    ::close(out[0]);
    int status = 0;
    struct rusage usage {};
    if (::wait4(pid, &status, 0, &usage) != pid) return run;
    run.totalSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.exitedCleanly = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;  // Linux counts kilobytes
    return run;
}

}  // namespace zvbench
