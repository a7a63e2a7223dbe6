#pragma once

#include <string>
#include <vector>

#include "engine/platform/RecordFields.h"

namespace zv {

/// The phone's contact names for each language, in the order of the list, as authored in
/// `data/phone/contacts.xml` (`<es>Alex</es> ... <en>Alex</en> ...`).
struct ContactosTelefono {
    static constexpr const char* xmlName = "contacts";

    std::vector<std::string> es;
    std::vector<std::string> en;

    static void describe(eng::RecordFields<ContactosTelefono>& f) {
        f.field("es", &ContactosTelefono::es);
        f.field("en", &ContactosTelefono::en);
    }
};

}  // namespace zv
