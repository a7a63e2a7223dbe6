// zv_clues: checks the content that must agree with answers.xml and draws the pictures that carry
// answers from their templates.
//
//   zv_clues --answers FILE --content DIR --out DIR --work DIR
//            [--rsvg PROGRAM] [--ffmpeg PROGRAM] [--stamp FILE]
//
// Without --rsvg only the SVGs and the alt texts are written (what the tests look at). Every
// disagreement is printed as "file:line: error: message" and the tool exits with 1.
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "tools/clues/ClueWriter.h"
#include "tools/clues/ContentChecks.h"

int main(int argc, char** argv) {
    using namespace zv::clues;
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    for (const char* required : {"--answers", "--content", "--out", "--work"})
        if (!options.count(required) || argc % 2 == 0) {
            std::cerr << "usage: zv_clues --answers FILE --content DIR --out DIR --work DIR "
                         "[--rsvg PROGRAM] [--ffmpeg PROGRAM] [--stamp FILE]\n";
            return 2;
        }

    zv::chatdb::Diagnostics diagnostics;
    AnswerBook answers;
    if (!answers.load(options["--answers"], diagnostics)) {
        diagnostics.print(std::cerr);
        return 1;
    }
    CheckContext context(answers, diagnostics, options["--content"]);
    for (auto& check : allContentChecks())
        check->run(context);
    if (!diagnostics.empty()) {
        diagnostics.print(std::cerr);
        std::cerr << "zv_clues: " << diagnostics.all().size()
                  << " disagreement(s) with answers.xml; no picture written\n";
        return 1;
    }

    ClueWriter writer(options["--out"], options["--work"],
                      {options["--rsvg"], options["--ffmpeg"]});
    std::vector<std::string> errors;
    if (!writer.write(context.images(), context.videos(), errors)) {
        for (const std::string& e : errors)
            std::cerr << "zv_clues: " << e << '\n';
        return 1;
    }
    if (options.count("--stamp")) std::ofstream(options["--stamp"]) << "ok\n";
    return 0;
}
