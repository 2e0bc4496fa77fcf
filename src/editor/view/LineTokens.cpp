// Token collection: the highlighter is asked exactly as the contract orders it, the bytes are never copied.
#include "LineTokens.h"

#include <algorithm>

namespace qm {

void collectLineTokens(TSynCustomHighlighter *highlighter, int startState, std::string_view displayText, int lineIndex,
                       std::vector<LineToken> &out)
{
    out.clear();
    const int length = static_cast<int>(displayText.size());
    if (!highlighter) {
        if (length > 0) out.push_back({0, length, nullptr});
        return;
    }
    highlighter->WriteScanState(startState);
    highlighter->BeginLine(displayText, lineIndex);
    int covered = 0;
    while (!highlighter->LineFinished()) {
        const int start = std::clamp(highlighter->TokenStart(), 0, length);
        const int end = std::clamp(start + static_cast<int>(highlighter->TokenView().size()), start, length);
        if (end > start) out.push_back({start, end - start, highlighter->TokenAttributes()});
        covered = std::max(covered, end);
        highlighter->AdvanceToken();
    }
    // A zero byte ends the line for the highlighter; the bytes after it are still shown, uncoloured.
    if (covered < length) out.push_back({covered, length - covered, nullptr});
}

} // namespace qm
