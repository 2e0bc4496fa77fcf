// Runs the highlighter over one display line and collects its tokens for painting.
#pragma once

#include "editor/highlighter/SynCustomHighlighter.h"

#include <string_view>
#include <vector>

namespace qm {

// One painted token: display columns [start, start + length) from 0, and its attribute (none for a
// token the highlighter gives no attribute).
struct LineToken {
    int start = 0;
    int length = 0;
    const TSynHighlighterAttributes *attribute = nullptr;
};

// The painting side of the highlighter contract: WriteScanState(startState), BeginLine(text, index),
// then TokenStart / TokenView / TokenAttributes per token and AdvanceToken until LineFinished. The
// end-of-line token is not collected. Tokens are clipped to the text, so a misbehaving highlighter
// cannot make the painter read past it; without highlighter the whole text is one token without
// attribute. `out` is reused between lines.
void collectLineTokens(TSynCustomHighlighter *highlighter, int startState, std::string_view displayText, int lineIndex,
                       std::vector<LineToken> &out);

} // namespace qm
