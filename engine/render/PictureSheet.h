#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Picture;

/// A set of named pictures described by one XML file beside them:
///
///     <sheet>
///       <picture name="cumple" file="felicitaciones/cumple.png"/>
///     </sheet>
///
/// `file` is relative to the folder of the description. Pictures are decoded on first use
/// through the PictureCache, so loading a sheet costs only its description.
class PictureSheet {
  public:
    /// An empty sheet: has no picture.
    PictureSheet() = default;

    /// Reads the description `assetName` ("images/cards.sheet.xml"). A missing or bad file gives
    /// an empty sheet and the reason in error().
    static PictureSheet load(const std::string& assetName);
    /// The same from the description's text; `assetName` places its files and names it.
    static PictureSheet parse(std::string_view xml, const std::string& assetName);

    /// The picture of that name, or null (logged) when the sheet has none or it cannot be read.
    std::shared_ptr<Picture> get(std::string_view name) const;
    /// The asset name of a picture ("" when the sheet has none of that name).
    std::string assetOf(std::string_view name) const;
    /// Every picture's name, sorted.
    std::vector<std::string> names() const;
    bool empty() const { return files_.empty(); }
    /// Why the sheet is empty or incomplete; "" when it read well.
    const std::string& error() const { return error_; }

  private:
    std::string source_;
    std::map<std::string, std::string, std::less<>> files_;
    std::string error_;
};

}  // namespace eng
