// A chat script (the player's two replies and the contact's answer per step): any bytes, in any
// declared encoding, give a script or a readable fault.
#include <cstddef>
#include <cstdint>
#include <string>

#include "apps/chat/ChatItem.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string xml(reinterpret_cast<const char*>(data), size);
    std::string error;
    const zv::ChatItem item = zv::ChatItem::Leer("Fuzz", xml, "data/chats/Fuzz.xml", error);
    (void)item.Pasos();
    return 0;
}
