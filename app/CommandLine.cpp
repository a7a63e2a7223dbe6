#include "app/CommandLine.h"

#include <cstdio>

namespace zv {

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                c.error = a + " needs a value";
                return;
            }
            out = args[++i];
        };
        if (a == "--data-dir") {
            value(c.dataDir);
        } else if (a == "--lang") {
            value(c.lang);
            if (c.error.empty() && c.lang != "es" && c.lang != "en")
                c.error = "--lang takes es or en";
        } else if (a == "--offscreen") {
            c.offscreen = true;
        } else if (a == "--script") {
            value(c.script);
        } else if (a == "--layout") {
            value(c.layout);
        } else if (a == "--simulate-gyro") {
            c.simulateGyro = true;
        } else if (a == "--size") {
            std::string s;
            value(s);
            if (c.error.empty() && std::sscanf(s.c_str(), "%dx%d", &c.width, &c.height) != 2)
                c.error = "--size takes WIDTHxHEIGHT";
        } else {
            c.error = "unknown option " + a;
        }
        if (!c.error.empty()) break;
    }
    return c;
}

const char* CommandLine::usage() {
    return "usage: zorvik2 [--data-dir DIR] [--lang es|en] [--offscreen] [--script FILE|-]\n"
           "               [--size WxH] [--layout NAME] [--simulate-gyro]\n";
}

}  // namespace zv
