#pragma once

namespace eng {

class Object;

/// Decodes the pictures of every image that will show when this detached tree goes live (the
/// objects active themselves, down from the root), so that a screen built on the loading thread
/// draws its first frame without decoding on the main thread. Hidden screens keep their pictures
/// undecoded until they are first shown.
void decodeShownPictures(const Object& root);

/// Asks the background loader for the pictures of every image below `root`, shown or hidden
/// (a screen the player is likely to open next, the templates its rows are copied from), so that
/// opening it finds them decoded; on the fixed clock they are decoded at once. Pictures already
/// held in any form are left as they are; the picture cache may still release them if the screen is
/// not opened within a second or so.
void decodeAhead(const Object& root);

}  // namespace eng
