/*
 * Checks how a chat script in XML becomes a ChatItem, either by chat name from the content folder
 * (Cargar) or from text already in memory (Leer). Both report through an error string that stays
 * empty on success, and the faulty inputs here must leave an item with no steps. A step is one
 * index shared by the lists `primeraOpcion`, `segundaOpcion` and `otro`. The packaged scripts come
 * first, then a small correct one, then broken and differently encoded texts, and last a missing
 * file.
 */
#include <gtest/gtest.h>

#include <set>

#include "apps/chat/ChatItem.h"
#include "engine/platform/Assets.h"

namespace zv {
namespace {

// Each name is both what Cargar is asked for and the `chat` the item must carry; a new chat has to
// be added here to be covered.
const char* const CHATS[] = {"Julia", "Papa",   "Daniel", "Alex",  "Angel", "Grupo",
                             "David", "Brenda", "Laura",  "Oscar", "Diana", "Jesus"};

TEST(ChatItem, EveryPackagedScriptLoads) {
    // The content root is shared by the whole process, so it is set before the first Cargar;
    // MissingFileSaysWhich sets it again and can run alone.
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    std::set<std::string> claves;
    int comprometidos = 0;
    for (const char* chat : CHATS) {
        std::string error;
        ChatItem item = ChatItem::Cargar(chat, error);
        EXPECT_EQ(error, "") << chat;
        EXPECT_EQ(item.chat, chat);
        EXPECT_GE(item.Pasos(), 1) << chat;
        // The lists are read side by side by step number, so one of another length would leave a
        // step without its text.
        EXPECT_EQ(item.segundaOpcion.size(), item.primeraOpcion.size()) << chat;
        EXPECT_EQ(item.otro.es.size(), item.primeraOpcion.size()) << chat;
        EXPECT_EQ(item.otro.en.size(), item.primeraOpcion.size()) << chat;
        // insert gives false for a key already in the set. Both kinds go into the same set, so the
        // twelve chats must have 24 different keys, and a chat's own two must differ as well.
        EXPECT_TRUE(claves.insert(item.prefTuKey).second) << chat;
        EXPECT_TRUE(claves.insert(item.prefOtroKey).second) << chat;
        if (!item.prefFin.empty()) ++comprometidos;
    }
    // The six chats that get messages with mobile data commit the player.
    EXPECT_EQ(comprometidos, 6);
}

TEST(ChatItem, ReadsStepsInOrder) {
    // In a raw string the \n inside "o1\nx" is a backslash and a letter, not a line break, and XML
    // leaves it so; the expected value below is therefore written with a double backslash.
    const std::string xml = R"(<ChatItem chat="Alex" prefTuKey="T" prefOtroKey="O" prefFin="">
  <step><primeraOpcion es="a1" en="A1"/><segundaOpcion es="b1" en="B1"/><otro es="o1\nx" en="O1"/></step>
  <step><primeraOpcion es="a2" en="A2"/><segundaOpcion es="b2" en="B2"/><otro es="o2" en="O2"/></step>
</ChatItem>)";
    std::string error;
    ChatItem item = ChatItem::Leer("Alex", xml, "test.xml", error);
    ASSERT_EQ(error, "");
    // An ASSERT, because the checks below index up to step 1 and must not run on shorter lists.
    ASSERT_EQ(item.Pasos(), 2);
    EXPECT_TRUE(item.Legible());
    EXPECT_EQ(item.primeraOpcion[1].en, "A2");
    EXPECT_EQ(item.segundaOpcion[0].es, "b1");
    EXPECT_EQ(item.otro.es[0], "o1\\nx");  // kept raw: the break is made when shown
    EXPECT_EQ(item.otro.en[1], "O2");
    EXPECT_EQ(item.prefFin, "");
}

// One broken script and the whole message it must give. `nombre` becomes part of the test's name,
// so it must be unique and hold only letters, digits and underscores.
struct Roto {
    const char* nombre;
    const char* xml;
    const char* error;
};

class ChatItemBroken : public ::testing::TestWithParam<Roto> {};

TEST_P(ChatItemBroken, GivesNoStepsAndSaysWhere) {
    std::string error;
    ChatItem item = ChatItem::Leer("Alex", GetParam().xml, "data/chats/Alex.xml", error);
    EXPECT_EQ(item.Pasos(), 0);
    EXPECT_FALSE(item.Legible()) << "a fault, not a script without steps";
    EXPECT_EQ(item.chat, "Alex");
    EXPECT_EQ(error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChatItemBroken,
    ::testing::Values(
        Roto{"not_xml", "<ChatItem",
             "data/chats/Alex.xml:1: not well-formed XML: Error parsing start element tag"},
        Roto{"wrong_root", "<Chat/>",
             "data/chats/Alex.xml:1: the root element is <Chat>, expected <ChatItem>"},
        Roto{"no_keys", "<ChatItem prefTuKey=\"T\"/>",
             "data/chats/Alex.xml:1: <ChatItem> needs 'prefOtroKey'"},
        Roto{"missing_option",
             "<ChatItem prefTuKey=\"T\" prefOtroKey=\"O\">\n<step><primeraOpcion es=\"a\" "
             "en=\"b\"/></step></ChatItem>",
             "data/chats/Alex.xml:2: <step> has no <segundaOpcion>"},
        Roto{"missing_language",
             "<ChatItem prefTuKey=\"T\" prefOtroKey=\"O\">\n<step>\n<primeraOpcion "
             "es=\"a\"/></step></ChatItem>",
             "data/chats/Alex.xml:3: <primeraOpcion> needs 'en'"},
        // A misspelt field is a fault, not a silently empty text; and a fault after good steps
        // still gives no steps at all.
        Roto{"misspelt_field",
             "<ChatItem prefTuKey=\"T\" prefOtroKey=\"O\">\n<step><primeraOpcion es=\"a\" "
             "en=\"b\"/><segundaOpcion es=\"a\" en=\"b\"/><otro es=\"a\" en=\"b\"/></step>\n"
             "<step><primeraOpcion es=\"a\" en=\"b\"/><segundaOpcion es=\"a\" en=\"b\"/>"
             "<otro es=\"a\" eng=\"b\"/></step></ChatItem>",
             "data/chats/Alex.xml:3: <otro> needs 'en'"}),
    [](const auto& info) { return std::string(info.param.nombre); });

// Scripts in another encoding than UTF-8 are read after conversion, so the place of an error is
// an offset in the converted text, which can be longer than the file (found by fuzzing).
struct OtraCodificacion {
    const char* nombre;
    // A std::string and not a char pointer, since UTF-16 text holds zero bytes that would end a C
    // string early.
    std::string bytes;
};

class ChatItemEncoding : public ::testing::TestWithParam<OtraCodificacion> {};

TEST_P(ChatItemEncoding, AnErrorIsPlacedInsideTheFile) {
    std::string error;
    ChatItem item = ChatItem::Leer("Alex", GetParam().bytes, "data/chats/Alex.xml", error);
    EXPECT_EQ(item.Pasos(), 0);
    // Only the start of the message is compared, not the parser's wording. No input has a line
    // break, so the line must be 1.
    EXPECT_EQ(error.rfind("data/chats/Alex.xml:1: ", 0), 0u) << error;
}

// In the first case each CJK letter takes two bytes in UTF-16 but three in UTF-8, so the 12 bytes
// become 13 even without the mark, and an offset near the end falls outside the original. The
// explicit lengths keep the zero bytes in the strings.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChatItemEncoding,
    ::testing::Values(
        // Twelve bytes: UTF-16 with a byte-order mark, a start tag and four CJK letters.
        OtraCodificacion{"utf16_fuzz_finding", std::string("\xFF\xFE<\0\0N\0N\0N\0N", 12)},
        OtraCodificacion{"utf16_without_mark", std::string("<\0\0N\0N\0N\0N\0N\0N", 14)},
        OtraCodificacion{"latin1_declared",
                         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><\xE9\xE9\xE9\xE9\xE9"
                         "\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9\xE9"}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(ChatItem, MissingFileSaysWhich) {
    eng::Assets::setRoot(ZV_CONTENT_DIR);
    std::string error;
    ChatItem item = ChatItem::Cargar("Nadie", error);
    EXPECT_EQ(item.Pasos(), 0);
    // No line number here, as there is no text to point into.
    EXPECT_EQ(error, "data/chats/Nadie.xml: the chat script is missing");
}

}  // namespace
}  // namespace zv
