#pragma once

#include <string>

// The text with every character that prints as nothing or as a blank shown
// as its code point, "<U+200B>": the C0 and C1 controls, the line and
// paragraph separators, the spaces other than the plain one (no-break, em,
// ideographic ...), the format characters (zero-width, byte-order mark,
// direction marks, soft hyphen, tags ...) and the other default-ignorable
// characters (variation selectors, fillers). A byte that is no part of valid
// UTF-8 shows as "<0xFF>". Everything else, the plain space included, stays
// as it is. For quoting what a user typed in a message, where an invisible
// character would make the message lie and a control character could drive
// the terminal.
std::string VisibleText(const std::string &utf8);
