#pragma once

#include <string>
#include <vector>

#include "apps/chat/Witzapp.h"

namespace zv {

/// The line under a chat's name in the list: the start of its last shown message, in italics.
///
/// A message of more than five white-space separated pieces (empty pieces between consecutive
/// spaces count) is cut to its first 25 characters followed by "..."; the cut comes before the
/// backslash-n pairs become spaces, so a pair counts as two characters and separates nothing.
/// Characters are whole letters, never half of an accented one. No rows: an empty text.
std::string FormatearTextoUltimoMensaje(const std::vector<Witzapp>& _filas, int _lang);

}  // namespace zv
