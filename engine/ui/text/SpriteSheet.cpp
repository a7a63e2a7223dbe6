/*
 * Reads an XML description of a sprite grid, loads the picture it names and works out where a
 * numbered sprite lies in it. load() checks the description and hands the picture to the
 * constructor, which stores the grid. Lookups pass through has() before a rectangle is given out,
 * so an index outside the grid or the picture yields an empty one.
 */
#include "engine/ui/text/SpriteSheet.h"
#include "engine/platform/DebugLog.h"

#include <SDL.h>
#include <SDL_image.h>

#include <pugixml.hpp>

namespace eng {

SpriteSheet::SpriteSheet(TextSurfacePtr picture, int cellWidth, int cellHeight, int columns,
                         int count) {
    if (!picture || cellWidth <= 0 || cellHeight <= 0 || columns <= 0 || count <= 0) return;
    if (picture->format->format != SDL_PIXELFORMAT_ARGB8888) {
        // The conversion finishes before reset() frees the old surface, so its source is still
        // alive while it is read.
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_ARGB8888, 0));
        if (!picture) return;
    }
    // Cells are numbered row by row over `columns`; a sheet whose picture is too small for the
    // count it declares keeps only the sprites that lie wholly inside the picture.
    const int rows = picture->h / cellHeight;
    // This only warns: the declared count is kept and has() refuses cells past the edge. With a
    // 100x64 picture and 4 columns of 32x32, sprite 3 would end at x = 128 and is refused, while
    // sprite 4 starts the next row and is kept.
    if (picture->w < columns * cellWidth || count > columns * rows) {
        DebugLog::warnf("Sprites: a %dx%d picture does not hold %d cells of %dx%d in %d columns",
                        picture->w, picture->h, count, cellWidth, cellHeight, columns);
    }
    picture_ = std::move(picture);
    cellWidth_ = cellWidth;
    cellHeight_ = cellHeight;
    columns_ = columns;
    count_ = count;
}

SpriteSheet SpriteSheet::load(const std::string& xmlPath) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(xmlPath.c_str());
    const pugi::xml_node node = doc.child("sprites");
    if (!parsed || !node) {
        DebugLog::errorf("Sprites: cannot read %s: %s", xmlPath.c_str(),
                         parsed ? "no <sprites> element" : parsed.description());
        return {};
    }
    const std::string file = node.attribute("file").as_string();
    const int cell = node.attribute("cell").as_int(0);
    // "cell" is the fallback for either side: cell 32 with cellHeight 48 gives 32x48.
    const int cellWidth = node.attribute("cellWidth").as_int(cell);
    const int cellHeight = node.attribute("cellHeight").as_int(cell);
    const int columns = node.attribute("columns").as_int(0);
    if (file.empty() || cellWidth <= 0 || cellHeight <= 0 || columns <= 0) {
        DebugLog::errorf("Sprites: %s needs file, cell (or cellWidth and cellHeight) and columns",
                         xmlPath.c_str());
        return {};
    }
    // The picture's path is relative to the XML's folder: "ui/icons.xml" gives "ui/".
    const std::size_t slash = xmlPath.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? "" : xmlPath.substr(0, slash + 1);
    TextSurfacePtr picture(IMG_Load((folder + file).c_str()));
    if (!picture) {
        DebugLog::errorf("Sprites: cannot load %s%s: %s", folder.c_str(), file.c_str(),
                         IMG_GetError());
        return {};
    }
    const int rows = picture->h / cellHeight;
    // Without a count, every whole row is taken as full.
    const int count = node.attribute("count").as_int(columns * rows);
    return SpriteSheet(std::move(picture), cellWidth, cellHeight, columns, count);
}

bool SpriteSheet::has(int index) const {
    // Must come first: cellRect() divides by columns_ and picture_ is dereferenced below.
    if (index < 0 || index >= count_) return false;
    const SDL_Rect rect = cellRect(index);
    return rect.x + rect.w <= picture_->w && rect.y + rect.h <= picture_->h;
}

SDL_Rect SpriteSheet::cell(int index) const {
    return has(index) ? cellRect(index) : SDL_Rect{};
}

// Does no range check itself. In 4 columns of 32x32, index 5 is column 1, row 1, so (32, 32).
SDL_Rect SpriteSheet::cellRect(int index) const {
    return {(index % columns_) * cellWidth_, (index / columns_) * cellHeight_, cellWidth_,
            cellHeight_};
}

void SpriteSheet::reportMissing(int index) const {
    // insert() reports whether the index was new, so each missing index is logged once per sheet.
    if (!reported_.insert(index).second) return;
    DebugLog::warnf("Sprites: no sprite %d (the sheet has %d)", index, count_);
}

}  // namespace eng
