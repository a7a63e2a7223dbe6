#pragma once

#include <string>

namespace zv {

/// One bubble of the chat history: a row of the table of the same name.
///
/// `tipo`: 0 a message received, 1 a message the phone's owner sent, 2 a date separator,
/// 3 a picture received (the text names the picture). `visible` is 0 for the messages held back
/// until the phone's mobile data is switched on.
struct Witzapp {
    int id = 0;
    std::string mensaje_es;
    std::string mensaje_en;
    std::string chat;
    int tipo = 0;
    int visible = 0;

    /// The row as it is written to the log.
    std::string ToString() const {
        return "[Person: id=" + std::to_string(id) + ", mensaje=" + mensaje_es + ",  chat=" + chat +
               ", tipo=" + std::to_string(tipo) + "]";
    }

    bool operator==(const Witzapp&) const = default;
};

}  // namespace zv
