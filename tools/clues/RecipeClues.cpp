/*
 * Checks that the dough, the recipe's first ingredient group, weighs twice the answer MUSICA. The
 * grams are the same for all languages, so they are added up once and then compared with each
 * language's answer.
 */
#include "tools/clues/RecipeClues.h"

#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "data/recipes/pizza.xml";
constexpr const char* kAnswer = "MUSICA";

}  // namespace

void RecipeClues::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().child("RecetaItem");
    if (!root) {
        context.error(source.path(), 1, "the root element must be <RecetaItem>");
        return;
    }
    // The order in the XML matters: child() takes the first grupo, and later groups are not read.
    const pugi::xml_node dough = root.child("grupo");
    const int line = source.lineOf(dough ? dough : root);
    if (!dough) {
        context.error(source.path(), line, "the recipe has no ingredient group (the dough)");
        return;
    }
    int grams = 0;
    bool weighed = true;
    for (pugi::xml_node i : dough.children("ingrediente")) {
        DataAttributes a(context, source, i);
        if (!a.has("gramos")) {
            a.error("a dough ingredient without gramos: the player cannot add it up");
            // The loop goes on so that every unweighed ingredient is reported in one run, but the
            // sum would be too low to compare, so the check ends after it.
            weighed = false;
            continue;
        }
        if (auto g = a.integer("gramos")) grams += *g;
    }
    if (!weighed) return;
    for (Lang lang : kLanguages) {
        const std::string* answer = context.answer(kAnswer, lang, source.path(), line);
        if (!answer) continue;
        // The parity test is needed because integer division drops the remainder: 801 / 2 is 400
        // and would pass for the answer 400.
        if (grams % 2 != 0 || std::to_string(grams / 2) != *answer)
            context.error(source.path(), line,
                          "the dough weighs " + std::to_string(grams) + " g, whose half is not " +
                              "answer " + kAnswer + " (" + *answer + ", " + code(lang) + ")");
    }
}

}  // namespace zv::clues
