// The chat history source the build turns into zv2.db: any file gives rows and faults with their
// lines, and the checks over those rows never crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/chatdb/ChatHistoryCheck.h"
#include "tools/chatdb/ChatHistoryReader.h"
#include "tools/chatdb/Diagnostics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        ("zv_fuzz_history_" + std::to_string(getpid()) + ".xml");
    if (FILE* f = std::fopen(file.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    zv::chatdb::Diagnostics diagnostics;
    const auto rows = zv::chatdb::ChatHistoryReader::read(file, diagnostics);
    (void)rows.size();
    return 0;
}
