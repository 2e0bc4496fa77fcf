// PCRE2 character tables for Windows-1252 bytes: case folding and \w, \d, \s that agree with LetterCase.
#pragma once

namespace qm {

// The tables in PCRE2's documented layout (what pcre2_maketables() builds from a locale), built once
// from LetterCase instead of the process locale, so (?i), \w and \b treat É and é as letters of one
// case pair whatever locale the program runs in. They live as long as the program.
const unsigned char *windows1252Pcre2Tables();

} // namespace qm
