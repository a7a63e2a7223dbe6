#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextRun.h"

namespace eng {

/// Splits a text with markup into styled runs.
///
/// Tags (names case-insensitive, a value may be written in double quotes):
/// - `<b>`...`</b>` bold, `<i>`...`</i>` italic; both nest (`<b><b>x</b>y</b>` keeps y bold).
/// - `<color=red>`, `<color=#RRGGBB>`, `<color=#RRGGBBAA>`...`</color>`: colours form a stack, so
///   closing an inner colour returns to the outer one (see parseColor for the names).
/// - `<sprite=N>`: the inline icon N of the sprite sheet, as its own run.
///
/// Whatever is not one of these tags is text and is shown as written: an unknown tag ("<foo>"), a
/// malformed one ("<color=nope>", "<sprite=x>"), a lone "<", and also a closing tag whose opening
/// tag is not open ("</b>" with no "<b>" before it), so that an authoring typo stays visible
/// instead of silently vanishing. Tags left open run to the end of the text.
///
/// Line breaks are kept in the run texts as "\n" ("\r\n" and a lone "\r" become "\n"; a tab becomes
/// a space). The two-character sequence backslash-n is left alone: turning it into a line break is
/// up to whoever stored it that way. Invalid UTF-8 bytes become U+FFFD. Adjacent runs of the same
/// style are merged, so the result is the same however the markup was split.
std::vector<TextRun> parseRichText(std::string_view utf8);

/// The visible text of a marked-up text: the run texts joined, tags removed, sprites dropped.
std::string stripRichText(std::string_view utf8);

}  // namespace eng
