#pragma once

namespace eng {

class Object;

/// Decodes the pictures of every image that will show when this detached tree goes live (the
/// objects active themselves, down from the root), so that a screen built on the loading thread
/// draws its first frame without decoding on the main thread. Hidden screens keep their pictures
/// undecoded until they are first shown.
void decodeShownPictures(const Object& root);

}  // namespace eng
