// zv_answers: turns content/answers.xml into the game's header of puzzle answers.
//
//   zv_answers answers.xml Respuestas.h   checks the answers and writes the header
//   zv_answers --none Respuestas.h        no answers written yet: an empty namespace
#include <iostream>
#include <string>

#include "tools/answers/AnswersReader.h"
#include "tools/answers/RespuestasHeader.h"
#include "tools/chatdb/AtomicFile.h"

int main(int argc, char** argv) {
    using namespace zv::answers;
    if (argc != 3) {
        std::cerr << "usage: zv_answers <answers.xml | --none> <Respuestas.h>\n";
        return 2;
    }
    const std::string source = argv[1];
    std::vector<Answer> answers;
    if (source != "--none") {
        zv::chatdb::Diagnostics diagnostics;
        answers = AnswersReader::read(source, diagnostics);
        if (!diagnostics.empty()) {
            diagnostics.print(std::cerr);
            std::cerr << "zv_answers: " << diagnostics.all().size()
                      << " problem(s) in the answers; header not written\n";
            return 1;
        }
    }
    std::string error;
    if (!zv::chatdb::AtomicFile::writeIfChanged(argv[2], RespuestasHeader::render(answers),
                                                error)) {
        std::cerr << "zv_answers: " << error << '\n';
        return 1;
    }
    return 0;
}
