/*
 * Draws the airport clue pictures from one XML file and checks that they spell the right answer.
 * run() reads the departures and arrivals tables, then the marks that point at single cells, and
 * compares the marked cells with the answer in each language. It then fills one template per table
 * and language, and another per language that shows both tables as empty grids with the marked
 * cells highlighted. The filled tables and the grids share the same row and column geometry, which
 * is what lets a mark on the grid fall on the matching cell. Each picture also gets text lines
 * describing what it shows.
 */
#include "tools/clues/AirportClues.h"

#include <cctype>
#include <vector>

#include "tools/clues/ClueDrawing.h"
#include "tools/clues/DataAttributes.h"

namespace zv::clues {

namespace {

constexpr const char* kData = "clues/internet/airport.xml";
constexpr const char* kFolder = "clues/internet/";

using drawing::number;

// One table row. The city holds the Spanish name at index 0 and the English one at index 1; `line`
// is where errors about the row are reported.
struct Flight {
    std::string hours, minutes, city[2], flight, gate;
    int line = 0;
};

struct Table {
    const char* element;  // departures, arrivals
    std::vector<Flight> flights;
};

// Column boxes of a table and of its empty grid: the marks of the grid fall on these.
struct Column {
    const char* cell;
    double x, width;
};
// The order matters: the grid descriptions in run() turn a position in this array into a visible
// column number, and rely on hours and minutes being the first two.
const Column kColumns[] = {{"hours", 80, 66},
                           {"minutes", 158, 68},
                           {"city", 270, 370},
                           {"flight", 650, 190},
                           {"gate", 850, 110}};
// Used by the filled rows, the grid lines and the marks alike. The stripe height of 84, the mark
// height of 68 and the text offset of 56 are written out where they are drawn, so a new row height
// means changing those as well.
constexpr double kHeaderY = 200, kRowTop = 240, kRowHeight = 84;
// The plane drawn over each table and over its empty grid (es, en): departures take off.
const char* const kPlane[2][2] = {{"despegue", "take-off"}, {"aterrizaje", "landing"}};

// Returns a pointer into kColumns, so subtracting the array from it gives the column's index, or
// null for an unknown name.
const Column* column(const std::string& cell) {
    for (const Column& c : kColumns)
        if (cell == c.cell) return &c;
    return nullptr;
}

std::string lower(std::string s) {
    // ASCII only: the codes and the cities they are read from are plain capitals.
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Any name not listed falls through to the gate, so the cell must have passed column() first, as
// the marks in run() have.
std::string cellText(const Flight& f, const std::string& cell, Lang lang) {
    if (cell == "hours") return f.hours;
    if (cell == "minutes") return f.minutes;
    if (cell == "city") return f.city[lang == Lang::Es ? 0 : 1];
    if (cell == "flight") return f.flight;
    return f.gate;
}

// Returns false only when the table element is missing. A flight with a malformed time is reported
// and left out while the rest are still read, so rows are counted over the flights that were kept.
bool readTable(CheckContext& context, const zv::chatdb::XmlSource& source, pugi::xml_node root,
               Table& table) {
    pugi::xml_node node = root.child(table.element);
    if (!node) {
        context.error(source.path(), source.lineOf(root),
                      std::string("<airport> has no <") + table.element + ">");
        return false;
    }
    for (pugi::xml_node f : node.children("flight")) {
        DataAttributes a(context, source, f);
        Flight flight;
        const std::string time = a.text("time");
        // Tests the length and the colon only, which is enough for the two substr calls: "21:35"
        // gives hours "21" and minutes "35".
        if (time.size() != 5 || time[2] != ':') {
            a.error("time=\"" + time + "\" is not a time like 21:35");
            continue;
        }
        flight.hours = time.substr(0, 2);
        flight.minutes = time.substr(3);
        flight.city[0] = a.text("city", Lang::Es);
        flight.city[1] = a.text("city", Lang::En);
        flight.flight = a.text("flight");
        flight.gate = a.text("gate");
        flight.line = a.line();
        table.flights.push_back(flight);
    }
    return true;
}

std::string tableRows(const Table& table, Lang lang) {
    std::string rows;
    for (std::size_t i = 0; i < table.flights.size(); ++i) {
        const Flight& f = table.flights[i];
        // The second row (i = 1) starts at 240 + 84 = 324, and its text baseline lies at 380.
        const double base = kRowTop + kRowHeight * static_cast<double>(i);
        const double y = base + 56;
        if (i % 2 == 1)
            rows += "<rect x=\"24\" y=\"" + number(base) +
                    "\" width=\"952\" height=\"84\" class=\"stripe\"/>";
        // Hours are right-aligned against the colon and minutes start after it. Minutes, city and
        // flight begin 10 units inside their boxes in kColumns, and the gate is centred in its box
        // at 850 + 110 / 2 = 905, so moving a column means changing both places.
        rows += "<text x=\"142\" y=\"" + number(y) + "\" class=\"c\" text-anchor=\"end\">" +
                f.hours + "</text><text x=\"140\" y=\"" + number(y) + "\" class=\"c\">:</text>";
        rows += "<text x=\"168\" y=\"" + number(y) + "\" class=\"c\">" + f.minutes + "</text>";
        rows += "<text x=\"280\" y=\"" + number(y) + "\" class=\"c city\">" +
                xmlEscape(f.city[lang == Lang::Es ? 0 : 1]) + "</text>";
        rows += "<text x=\"660\" y=\"" + number(y) + "\" class=\"c\">" + xmlEscape(f.flight) +
                "</text>";
        rows += "<text x=\"905\" y=\"" + number(y) + "\" class=\"c gate\" text-anchor=\"middle\">" +
                xmlEscape(f.gate) + "</text>";
    }
    return rows;
}

// Draws one more horizontal line than there are rows, to close the last one: three rows give lines
// at 240, 324, 408 and 492. The five vertical lines enclose four columns, since hours and minutes
// share the first.
std::string gridLines(std::size_t rows) {
    std::string out;
    const double bottom = kRowTop + kRowHeight * static_cast<double>(rows);
    for (std::size_t i = 0; i <= rows; ++i) {
        const double y = kRowTop + kRowHeight * static_cast<double>(i);
        out += "<line x1=\"24\" y1=\"" + number(y) + "\" x2=\"976\" y2=\"" + number(y) + "\"/>";
    }
    for (double x : {24.0, 260.0, 645.0, 845.0, 976.0})
        out += "<line x1=\"" + number(x) + "\" y1=\"" + number(kRowTop) + "\" x2=\"" + number(x) +
               "\" y2=\"" + number(bottom) + "\"/>";
    // The time column shows its colon, so the two halves of the time can be told apart.
    for (std::size_t i = 0; i < rows; ++i)
        out += "<text x=\"142\" y=\"" + number(kRowTop + kRowHeight * static_cast<double>(i) + 56) +
               "\" class=\"colon\">:</text>";
    return out;
}

}  // namespace

// A missing file, root or table ends the run before anything is drawn. Mistakes in the marks or a
// mismatch with the answer are only recorded, and the pictures are still made.
void AirportClues::run(CheckContext& context) {
    zv::chatdb::XmlSource source;
    if (!context.loadXml(kData, source)) return;
    const pugi::xml_node root = source.document().child("airport");
    if (!root) {
        context.error(source.path(), 1, "the root element must be <airport>");
        return;
    }
    DataAttributes ra(context, source, root);
    const std::string answerId = ra.text("answer");
    Table tables[2] = {{"departures", {}}, {"arrivals", {}}};
    // The order of the array is fixed: index 0 is departures and 1 is arrivals for the marks, the
    // titles and kPlane.
    if (!readTable(context, source, root, tables[0]) ||
        !readTable(context, source, root, tables[1]))
        return;

    // A cell that belongs to the code. `table` indexes `tables` and `row` is zero-based, while the
    // XML counts rows from 1.
    struct Mark {
        int table = 0;
        std::size_t row = 0;
        std::string cell;
        int line = 0;
    };
    std::vector<Mark> marks;
    for (pugi::xml_node m : root.child("marks").children("mark")) {
        DataAttributes ma(context, source, m);
        Mark mark;
        const std::string table = ma.text("table");
        mark.table = table == "arrivals" ? 1 : 0;
        if (table != "arrivals" && table != "departures") {
            ma.error("table=\"" + table + "\" is neither departures nor arrivals");
            continue;
        }
        const std::optional<int> row = ma.integer("row");
        mark.cell = ma.text("cell");
        mark.line = ma.line();
        if (!row) continue;
        // The limit depends on the table, so this has to follow the test of the table name. It
        // also guarantees that the row lookups further down stay within the flights.
        if (*row < 1 || *row > static_cast<int>(tables[mark.table].flights.size())) {
            ma.error("row=\"" + std::to_string(*row) + "\" is not a row of the " + table);
            continue;
        }
        if (!column(mark.cell)) {
            ma.error("cell=\"" + mark.cell +
                     "\" is not a column (hours, minutes, city, flight, gate)");
            continue;
        }
        mark.row = static_cast<std::size_t>(*row - 1);
        marks.push_back(mark);
    }
    if (marks.empty()) ra.error("<airport> marks no cell: the tickets code could not be read");

    // The marked cells, read in order and in lower case, are the tickets code of each language.
    for (Lang lang : kLanguages) {
        // This local hides the function code(lang), which is why the messages in this loop call it
        // by its qualified name.
        const std::string* code = context.answer(answerId, lang, source.path(), ra.line());
        if (!code) continue;
        std::size_t at = 0;
        bool agrees = true;
        for (const Mark& m : marks) {
            const Flight& f = tables[m.table].flights[m.row];
            const std::string cell = lower(cellText(f, m.cell, lang));
            // `at` is how much of the code has been matched so far. For a code "21lima", a marked
            // hour "21" moves it to 2 and a marked city "LIMA" to 6. A cell longer than what
            // remains compares unequal, so `at` never passes the end of the code, where compare()
            // would throw.
            if (code->compare(at, cell.size(), cell) != 0) {
                context.error(source.path(), f.line,
                              std::string("the marked ") + m.cell + " \"" +
                                  cellText(f, m.cell, lang) + "\" of " + tables[m.table].element +
                                  " row " + std::to_string(m.row + 1) + " (" +
                                  zv::clues::code(lang) + ") disagrees with answer " + answerId +
                                  " (" + *code + ")");
                agrees = false;
                break;
            }
            at += cell.size();
        }
        // Catches marks that agree but stop early: if only "21" of "21lima" is marked, the loop
        // finds no mismatch and `at` stays at 2.
        if (agrees && at != code->size())
            context.error(source.path(), ra.line(),
                          std::string("the marked cells read only ") + code->substr(0, at) +
                              " of answer " + answerId + " (" + *code + ", " +
                              zv::clues::code(lang) + ")");
    }

    SvgTemplate tableSvg, gridsSvg;
    // The two templates are tested separately, so failing to load one does not hold back the
    // pictures of the other.
    const bool haveTable = context.loadTemplate(std::string(kFolder) + "table.svg", tableSvg);
    const bool haveGrids = context.loadTemplate("clues/documents/grids.svg", gridsSvg);
    for (Lang lang : kLanguages) {
        for (int t = 0; t < 2 && haveTable; ++t) {
            const Table& table = tables[t];
            const bool es = lang == Lang::Es;
            TemplateValues v;
            v.setMarkup("rows", tableRows(table, lang), true);
            v.set("title",
                  t == 0 ? (es ? "SALIDAS" : "DEPARTURES") : (es ? "LLEGADAS" : "ARRIVALS"));
            v.set("time", es ? "HORA" : "TIME");
            v.set("city", t == 0 ? (es ? "DESTINO" : "DESTINATION") : (es ? "ORIGEN" : "FROM"));
            v.set("flight", es ? "VUELO" : "FLIGHT");
            v.set("gate", es ? "PUERTA" : "GATE");
            v.setMarkup("plane", t == 0 ? "<use href=\"#takeoff\" x=\"40\" y=\"60\"/>"
                                        : "<use href=\"#landing\" x=\"40\" y=\"60\"/>");
            ClueImage image;
            image.path =
                std::string("images/clues/internet/") + table.element + "_" + code(lang) + ".png";
            image.svg = tableSvg.fill(v, context.diagnostics());
            // The description reuses the strings just given to the template, so the header in the
            // picture and in the text cannot drift apart. The values above must therefore be set
            // first.
            image.alt.push_back(v.text["title"] + ": " + v.text["time"] + ", " + v.text["city"] +
                                ", " + v.text["flight"] + ", " + v.text["gate"]);
            // The plane over the table is what ties it to its empty grid in the documents.
            image.alt.push_back(std::string(es ? "avión: " : "plane: ") + kPlane[t][es ? 0 : 1]);
            // One value per column, in the header's order, so that a city or a flight of two
            // words is still read as one cell.
            for (std::size_t i = 0; i < table.flights.size(); ++i) {
                const Flight& f = table.flights[i];
                image.alt.push_back(std::to_string(i + 1) + ": " + f.hours + ":" + f.minutes +
                                    ", " + f.city[es ? 0 : 1] + ", " + f.flight + ", " + f.gate);
            }
            context.add(std::move(image));
        }
        if (!haveGrids) continue;
        const bool es = lang == Lang::Es;
        std::string marksSvg[2];
        std::vector<std::string> alt = {
            std::string(es ? "dos tablas vacías: " : "two empty tables: ") + kPlane[0][es ? 0 : 1] +
            (es ? " y " : " and ") + kPlane[1][es ? 0 : 1]};
        for (const Mark& m : marks) {
            const Column* c = column(m.cell);
            // The mark leaves 8 units free above and below within the 84 of a row: on the second
            // row, which starts at 324, it runs from 332 to 400.
            const double y = kRowTop + kRowHeight * static_cast<double>(m.row);
            marksSvg[m.table] += "<rect x=\"" + number(c->x) + "\" y=\"" + number(y + 8) +
                                 "\" width=\"" + number(c->width) +
                                 "\" height=\"68\" class=\"mark\"/>";
            // The grid has no header: a mark is told by its column, as the picture shows it,
            // and in the time column by its side of the colon.
            const auto index = static_cast<std::size_t>(c - kColumns);
            // Hours (0) and minutes (1) both count as column 1. City, flight and gate have indexes
            // 2, 3 and 4, which already match what the grid shows.
            const std::size_t columnNumber = index < 2 ? 1 : index;
            std::string line = std::string(es ? "rectángulo amarillo: " : "yellow rectangle: ") +
                               kPlane[m.table][es ? 0 : 1] + (es ? ", fila " : ", row ") +
                               std::to_string(m.row + 1) + (es ? ", columna " : ", column ") +
                               std::to_string(columnNumber);
            if (index == 0) line += es ? ", horas" : ", hours";
            if (index == 1) line += es ? ", minutos" : ", minutes";
            alt.push_back(line);
        }
        TemplateValues v;
        // Each grid has as many rows as its table has flights, so a row can be found by counting
        // down in either picture.
        v.setMarkup("grid1", gridLines(tables[0].flights.size()));
        v.setMarkup("grid2", gridLines(tables[1].flights.size()));
        v.setMarkup("marks1", marksSvg[0], true);
        v.setMarkup("marks2", marksSvg[1], true);
        v.set("title", es ? "Puede tener uso" : "Can have use");
        ClueImage image;
        image.path = std::string("images/clues/documents/grids_") + code(lang) + ".png";
        image.svg = gridsSvg.fill(v, context.diagnostics());
        image.alt = alt;
        context.add(std::move(image));
    }
}

}  // namespace zv::clues
