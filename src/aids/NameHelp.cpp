// Looking up the name or call at a position.
#include "aids/NameHelp.h"

namespace qm {

// The lookup is asked at the name's first column rather than the mouse or caret column, so a
// source that resolves locals by position sees the name where it starts.
std::optional<Hover> hoverAt(std::string_view line, TextPos pos, const DeclarationLookup &lookup, bool atCaret)
{
    const std::optional<NameSpan> span = atCaret ? nameAtCaret(line, pos.column) : nameAtColumn(line, pos.column);
    if (!span) return std::nullopt;
    std::optional<DeclarationInfo> info = lookup.find(span->name, {pos.line, span->startColumn});
    if (!info) return std::nullopt;
    return Hover{std::move(*info), *span};
}

// Each parameter's range is taken after the separator is added, so the ranges exclude ", ".
// Example: F with "integer a" and "real b" gives "F(integer a, real b) returns …" with ranges
// [2,11) and [13,19).
SignatureText signatureText(const DeclarationInfo &function)
{
    SignatureText signature;
    signature.text = function.name + "(";
    for (std::size_t i = 0; i < function.parameters.size(); ++i) {
        if (i > 0) signature.text += ", ";
        const int start = static_cast<int>(signature.text.size());
        signature.text += function.parameters[i];
        signature.parameters.emplace_back(start, static_cast<int>(signature.text.size()));
    }
    signature.text += ") returns " + function.returns;
    return signature;
}

std::optional<Signature> signatureAt(std::string_view line, TextPos caret, const DeclarationLookup &lookup)
{
    std::optional<CallContext> call = callAtCaret(line, caret.column);
    if (!call) return std::nullopt;
    const std::optional<DeclarationInfo> function = lookup.find(call->name, {caret.line, call->nameColumn});
    // A name the lookup knows but cannot call, such as a global written before '(', gives no
    // signature.
    if (!function || !function->callable) return std::nullopt;
    return Signature{signatureText(*function), call->activeParameter, std::move(*call)};
}

} // namespace qm
