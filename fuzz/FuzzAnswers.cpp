// content/answers.xml, the one source of every answer: any file gives answers or faults.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/answers/AnswersReader.h"
#include "tools/chatdb/Diagnostics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The process id keeps fuzzers running side by side from overwriting each other's input; the
    // path is built once per process.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("zv_fuzz_answers_" + std::to_string(getpid()) + ".xml");
    // The reader takes a path, so the bytes go through a file, truncated on opening and closed
    // before the read so that buffered data reaches it.
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    zv::chatdb::Diagnostics diagnostics;
    (void)zv::answers::AnswersReader::read(file, diagnostics);
    return 0;
}
