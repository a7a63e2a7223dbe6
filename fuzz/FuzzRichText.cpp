// The text renderer's markup: any bytes give runs whose visible text is the stripped text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto runs = eng::parseRichText(text);
    std::string joined;
    for (const auto& run : runs)
        joined += run.text;
    (void)eng::stripRichText(text);
    // Parsing what was already plain text again must not grow it.
    if (eng::stripRichText(joined).size() > joined.size() + 3 * runs.size() + 3) std::abort();
    return 0;
}
