// The shared JASS colouring for the benchmark's baselines.
#include "BenchSubject.h"

#include "highlight/JassHighlighter.h"

namespace qm::bench {

JassStyles::JassStyles() : highlighter(createJassHighlighter())
{
    TSynGoodGeneralSyn &h = *highlighter;
    // The position in this list fixes the style number: comments are 1 and symbols are 9, matching
    // styleOf's index plus one.
    attributes = {&h.CommentAttri(), &h.IdentifierAttri(), &h.MarkKeyAttri(), &h.KeyAttri(), &h.NumberAttri(),
                  &h.PreprocessorAttri(), &h.SpaceAttri(), &h.StringAttri(), &h.SymbolAttri()};
}

int JassStyles::styleOf(const TSynHighlighterAttributes *attribute) const
{
    // Matches by address, so an attribute from a different highlighter instance gives 0.
    for (std::size_t i = 0; i < attributes.size(); ++i)
        if (attributes[i] == attribute) return static_cast<int>(i) + 1;
    return 0;
}

QColor JassStyles::color(TColor color, const QColor &fallback)
{
    // clNone means the attribute sets no colour, so the caller's fallback is used.
    if (color == clNone) return fallback;
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

} // namespace qm::bench
