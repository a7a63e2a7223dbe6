/*
 * Turns the argument list into a CommandLine by way of one static table of options, which usage()
 * prints too, so a new entry is parsed and documented together. parse() walks the arguments in
 * order, finds each name in the table and lets that entry's apply function write into the struct.
 * An empty string from apply means success; the first message ends the walk, with the fields set
 * so far left as they are, so a caller must look at error first. Nothing is carried out here:
 * --help and --version too only set a flag.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <functional>

#ifndef ZV_VERSION
// Must be a string literal, because versionText() joins it to the program name by placing the two
// side by side.
#define ZV_VERSION "0.0.0"
#endif

namespace zv {

namespace {

// "WIDTHxHEIGHT" with two whole positive numbers and nothing else.
bool parseSize(const std::string& s, int& w, int& h) {
    const size_t x = s.find('x');
    if (x == std::string::npos) return false;
    // from_chars skips no spaces and takes no plus sign, and the end == last test refuses
    // leftovers. "540x960x2" splits at the first x, and its second half "960x2" fails because
    // reading stops at the x. w may already be written when h fails; the false result is what
    // tells the caller.
    auto whole = [](const char* first, const char* last, int& out) {
        auto [end, ec] = std::from_chars(first, last, out);
        return ec == std::errc() && end == last && out > 0 && out <= 16384;
    };
    return whole(s.data(), s.data() + x, w) && whole(s.data() + x + 1, s.data() + s.size(), h);
}

// FILE[,rotate=DEG][,mirror]: a video file as the rear camera; "none": no camera at all.
std::string parseCamera(const std::string& value, CommandLine& c) {
    const std::string bad = "--camera takes FILE[,rotate=0|90|180|270][,mirror] or none";
    size_t at = value.find(',');
    c.cameraFile = value.substr(0, at);
    if (c.cameraFile.empty()) return bad;
    while (at != std::string::npos) {
        // For "clip.mp4,rotate=90,mirror" at is 8 and next is 18, so the part is the 9 characters
        // "rotate=90"; the next round finds no comma and takes the rest, "mirror". A trailing
        // comma gives an empty part, which is refused.
        const size_t next = value.find(',', at + 1);
        const std::string part =
            value.substr(at + 1, next == std::string::npos ? next : next - at - 1);
        int deg = -1;
        if (part == "mirror") {
            c.cameraMirrored = true;
        } else if (part.rfind("rotate=", 0) == 0) {
            const char* first = part.data() + 7;
            const char* last = part.data() + part.size();
            auto [end, ec] = std::from_chars(first, last, deg);
            // The remainder test alone would let -90 and 360 through, hence the two range tests.
            if (ec != std::errc() || end != last || deg % 90 != 0 || deg < 0 || deg > 270)
                return bad;
            c.cameraRotation = deg;
        } else {
            return bad;
        }
        at = next;
    }
    return {};
}

// One row of the table. value does two jobs: it says whether the option takes an argument, and it
// is the placeholder shown in the help and in the "needs a value" message.
struct Option {
    const char* name;
    const char* value;  // nullptr for a flag
    const char* help;
    // Takes the value (empty for a flag); gives an error message or "".
    std::function<std::string(CommandLine&, const std::string&)> apply;
};

// Built on the first call and kept until the program ends, so parse() can hold pointers into it.
// The order of the rows is the order of the help text.
const std::vector<Option>& options() {
    static const std::vector<Option> table = {
        {"--data-dir", "DIR", "keep progress in DIR instead of the platform's private folder",
         [](CommandLine& c, const std::string& v) {
             c.dataDir = v;
             // An empty value can arrive here through "--data-dir=", which parse() counts as a
             // value given.
             return v.empty() ? std::string("--data-dir needs a folder") : std::string();
         }},
        {"--lang", "es|en", "make the first-start language choice (Spanish or English)",
         [](CommandLine& c, const std::string& v) {
             c.lang = v;
             return v == "es" || v == "en" ? std::string()
                                           : "--lang takes es or en, not '" + v + "'";
         }},
        {"--offscreen", nullptr, "no window: draw on a surface with a fixed 1/30 s clock",
         [](CommandLine& c, const std::string&) {
             c.offscreen = true;
             return std::string();
         }},
        {"--real-clock", nullptr,
         "with --offscreen: run on the wall clock as a phone does (for measuring), not 1/30 s",
         [](CommandLine& c, const std::string&) {
             c.realClock = true;
             return std::string();
         }},
        {"--script", "FILE|-", "play the game from a script of driver commands (- reads stdin)",
         [](CommandLine& c, const std::string& v) {
             c.script = v;
             return std::string();
         }},
        {"--size", "WxH",
         "size of the drawing area in pixels (default 540x960, 1080x1920 offscreen)",
         [](CommandLine& c, const std::string& v) {
             return parseSize(v, c.width, c.height)
                        ? std::string()
                        : "--size takes WIDTHxHEIGHT in whole pixels, not '" + v + "'";
         }},
        {"--layout", "NAME", "show one layout of content/layouts alone (for designers)",
         [](CommandLine& c, const std::string& v) {
             c.layout = v;
             return std::string();
         }},
        {"--camera", "FILE[,rotate=DEG][,mirror]",
         "a video file as the rear camera, reporting that rotation and mirroring (none: no camera)",
         [](CommandLine& c, const std::string& v) { return parseCamera(v, c); }},
        {"--simulate-gyro", nullptr,
         "give the desktop a gyroscope: arrow keys, middle-button or Shift drag",
         [](CommandLine& c, const std::string&) {
             c.simulateGyro = true;
             return std::string();
         }},
        {"--help", nullptr, "print this list and exit",
         [](CommandLine& c, const std::string&) {
             c.help = true;
             return std::string();
         }},
        {"--version", nullptr, "print the version and exit",
         [](CommandLine& c, const std::string&) {
             c.version = true;
             return std::string();
         }},
    };
    return table;
}

}  // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& args) {
    CommandLine c;
    for (size_t i = 0; i < args.size() && c.error.empty(); ++i) {
        std::string name = args[i], value;
        bool inlineValue = false;
        // Splits at the first '=' only, so "--camera=clip.mp4,rotate=90" gives the name "--camera"
        // and the value "clip.mp4,rotate=90". The value is copied out before resize() cuts it off
        // the name.
        if (const size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
            inlineValue = true;
        }
        const Option* found = nullptr;
        for (const Option& o : options())
            if (name == o.name) found = &o;
        if (!found) {
            c.error = "unknown option " + args[i];
        } else if (!found->value) {
            // "--offscreen=1" is an error rather than a flag with its value ignored.
            c.error = inlineValue ? name + " takes no value" : found->apply(c, {});
        } else if (!inlineValue && i + 1 >= args.size()) {
            c.error = name + " needs a value (" + found->value + ")";
        } else {
            // The increment makes the loop skip the argument used as the value. That argument is
            // taken as it stands, so "-" reaches --script.
            c.error = found->apply(c, inlineValue ? value : args[++i]);
        }
    }
    // Checked after the loop so that the two options may come in either order.
    if (c.error.empty() && c.realClock && !c.offscreen)
        c.error = "--real-clock goes with --offscreen (a window always runs on the wall clock)";
    return c;
}

std::string CommandLine::usage() {
    std::string out =
        "usage: zorvik2 [OPTION]...\nPlay Zorvik 2, the mystery of a phone found in Valencia.\n\n";
    for (const Option& o : options()) {
        std::string left = std::string("  ") + o.name;
        if (o.value) left += std::string(" ") + o.value;
        // Help texts line up at column 24: "  --lang es|en" has 14 characters and is padded. The
        // --camera row has 37, so it only gets two spaces before its help.
        if (left.size() < 24)
            left.resize(24, ' ');
        else
            left += "  ";
        out += left + o.help + "\n";
    }
    return out;
}

const char* CommandLine::versionText() {
    return "zorvik2 " ZV_VERSION;
}

}  // namespace zv
