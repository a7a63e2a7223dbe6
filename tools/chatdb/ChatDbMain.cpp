// zv_chatdb: checks the chat content at build time and writes the packaged chat database.
//
//   zv_chatdb [--history witzapp.xml --pictures DIR [--out zv2.db]] [--scripts DIR]
//
// Every problem is printed as "file:line: error: ..." and makes the exit status 1, so a broken
// row fails the build instead of reaching the player.
#include <iostream>
#include <map>
#include <string>

#include "tools/chatdb/ChatDatabaseWriter.h"
#include "tools/chatdb/ChatHistoryCheck.h"
#include "tools/chatdb/ChatHistoryReader.h"
#include "tools/chatdb/ChatRules.h"
#include "tools/chatdb/ChatScriptCheck.h"
#include "tools/chatdb/Diagnostics.h"
#include "tools/chatdb/PictureLookup.h"

namespace {

constexpr const char* kUsage =
    "usage: zv_chatdb [--history witzapp.xml --pictures DIR [--clue-pictures DIR] [--out zv2.db]]\n"
    "                 [--scripts DIR]\n";

// Exit status 2 marks a wrong command line, apart from the 1 used for content problems and failed
// writes.
int usageError(const std::string& message) {
    std::cerr << "zv_chatdb: " << message << '\n' << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zv::chatdb;

    // Keyed by option name, so when an option is repeated its last value wins.
    std::map<std::string, std::string> options;
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name != "--history" && name != "--pictures" && name != "--clue-pictures" &&
            name != "--out" && name != "--scripts")
            return usageError("unknown option " + name);
        if (i + 1 >= argc) return usageError(name + " needs a value");
        // Takes the next argument as the value whatever it looks like, and steps past it: in
        // "--history --out", the text "--out" becomes the history path.
        options[name] = argv[++i];
    }
    const bool history = options.contains("--history");
    if (!history && !options.contains("--scripts")) return usageError("nothing to do");
    // Comparing the two flags refuses either option without the other: pictures can only be
    // checked against rows, and rows need a folder to look in.
    if (history != options.contains("--pictures"))
        return usageError("--history and --pictures go together");
    if (!history && options.contains("--out")) return usageError("--out needs --history");

    // Scripts and history report into the same list, so one run shows the problems of both.
    Diagnostics diagnostics;
    if (options.contains("--scripts")) ChatScriptCheck::check(options["--scripts"], diagnostics);

    std::vector<HistoryRow> rows;
    if (history) {
        // Rows the reader had to drop are absent here, so the check may also report their ids as
        // missing.
        rows = ChatHistoryReader::read(options["--history"], diagnostics);
        PictureLookup pictures(options["--pictures"]);
        if (options.contains("--clue-pictures")) pictures.alsoIn(options["--clue-pictures"]);
        ChatHistoryCheck::check(rows, options["--history"], pictures, diagnostics);
    }

    // Must stay ahead of the writer, which relies on rows that passed the check. Past this point
    // each row has its chat, tipo and visible, because the reader reports a missing one.
    if (!diagnostics.empty()) {
        diagnostics.print(std::cerr);
        std::cerr << "zv_chatdb: " << diagnostics.all().size()
                  << " problem(s) in the chat content; nothing written\n";
        return 1;
    }

    // Without --out the run only checks the content and leaves no file.
    if (history && options.contains("--out")) {
        std::string error;
        if (!ChatDatabaseWriter::write(rows, options["--out"], error)) {
            std::cerr << "zv_chatdb: " << error << '\n';
            return 1;
        }
        std::cout << "zv_chatdb: wrote " << options["--out"] << " (" << rows.size() << " rows, "
                  << ChatRules::kHiddenIds.size() << " hidden)\n";
    }
    return 0;
}
