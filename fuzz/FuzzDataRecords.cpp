// Authored data records (a workout list: texts in two languages, a picture, plain strings): any
// text fills records or reports faults with their lines.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "apps/media/runner/EntramientoItem.h"
#include "engine/layout/DataRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<zv::EntramientoItem> list;
    (void)eng::readDataRecords(list, text, "workouts.xml").report();
    zv::EntramientoItem one;
    (void)eng::readDataRecord(one, text, "workout.xml").report();
    return 0;
}
