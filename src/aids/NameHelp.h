// Hover text and signature help at a document position, over any source of declarations.
#pragma once

#include "aids/DeclarationLookup.h"
#include "aids/JassLineScan.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qm {

// What a tooltip shows for a name and where the name stands.
struct Hover {
    DeclarationInfo info;
    NameSpan span;
};

// The declaration of the name at `pos` on `line` (the text of line pos.line): the name whose
// character is at pos.column, or with `atCaret` also the name just before the caret. None for
// anything but a name the lookup knows.
std::optional<Hover> hoverAt(std::string_view line, TextPos pos, const DeclarationLookup &lookup, bool atCaret);

// "CreateUnit(player id, integer unitid, real x, real y, real face) returns unit", with the byte
// range of each parameter in it.
struct SignatureText {
    std::string text;
    std::vector<std::pair<int, int>> parameters; // [start, end) in text
    bool operator==(const SignatureText &) const = default;
};
SignatureText signatureText(const DeclarationInfo &function);

struct Signature {
    SignatureText text;
    int activeParameter = 0; // may pass the last parameter when a call has too many arguments
    CallContext call;
};

// The signature of the innermost call around the caret whose function the lookup knows as callable.
std::optional<Signature> signatureAt(std::string_view line, TextPos caret, const DeclarationLookup &lookup);

} // namespace qm
