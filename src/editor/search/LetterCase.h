// Letters, case pairs and word characters of Windows-1252 bytes, as the search sees them.
#pragma once

namespace qm {

// Letters are the ASCII ones and the code page's own (À to ÿ without × and ÷, Š Œ Ž š œ ž Ÿ ƒ ª º µ).
bool isLetterByte(unsigned char byte);
bool isUpperByte(unsigned char byte);
bool isLowerByte(unsigned char byte);
// The other case of a letter that has one (A and a, É and é, Š and š, Ÿ and ÿ); the byte itself otherwise.
unsigned char otherCaseOf(unsigned char byte);
unsigned char lowerCaseOf(unsigned char byte);
// A whole word is a run of letters, digits and "_".
bool isWordByte(unsigned char byte);

} // namespace qm
