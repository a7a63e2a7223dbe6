#pragma once

#include <set>
#include <string>

#include <SDL_rect.h>

#include "engine/ui/text/TextSurfacePtr.h"

namespace eng {

/// The icons that texts show inline with <sprite=N>: one picture cut into a grid of equal cells,
/// numbered from 0 left to right, top to bottom.
///
/// Described by an XML file beside the picture:
///     <sprites file="sprites.png" cell="64" columns="8" count="16"/>
/// (`cell` may be given as `cellWidth` and `cellHeight` for cells that are not square; `count`
/// defaults to every cell the picture holds).
class SpriteSheet {
  public:
    /// An empty sheet: has no sprite.
    SpriteSheet() = default;
    /// A sheet over a picture in memory (converted to ARGB8888).
    SpriteSheet(TextSurfacePtr picture, int cellWidth, int cellHeight, int columns, int count);

    /// Loads the XML description and its picture (relative to the XML's folder). A missing or bad
    /// file is logged and gives an empty sheet.
    static SpriteSheet load(const std::string& xmlPath);

    /// Whether sprite `index` exists and lies inside the picture.
    bool has(int index) const;
    int count() const { return count_; }
    /// The cell of a sprite in the picture (empty for an unknown index).
    SDL_Rect cell(int index) const;
    /// The whole picture, ARGB8888; nullptr for an empty sheet.
    SDL_Surface* picture() const { return picture_.get(); }
    int cellWidth() const { return cellWidth_; }
    int cellHeight() const { return cellHeight_; }

    /// Logs that a text asked for a sprite the sheet lacks, once per index.
    void reportMissing(int index) const;

  private:
    SDL_Rect cellRect(int index) const;

    TextSurfacePtr picture_;
    int cellWidth_ = 0;
    int cellHeight_ = 0;
    int columns_ = 0;
    int count_ = 0;
    mutable std::set<int> reported_;
};

}  // namespace eng
