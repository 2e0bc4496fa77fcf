// Tab expansion with a fast path for the common line without tabs.
#include "TabExpansion.h"

namespace qm {

void expandTabs(std::string_view line, std::string &out, int tabWidth)
{
    // `out` is reused between lines, so it is emptied before either path writes into it.
    out.clear();
    if (line.find('\t') == std::string_view::npos) {
        out.assign(line);
        return;
    }
    // out.size() is the display column reached so far: at width 8 with 3 columns written, a tab
    // appends 5 spaces.
    for (char c : line) {
        if (c == '\t')
            out.append(static_cast<std::size_t>(tabWidth - static_cast<int>(out.size() % static_cast<std::size_t>(tabWidth))), ' ');
        else
            out.push_back(c);
    }
}

int displayColumnOf(std::string_view line, int byteColumn, int tabWidth)
{
    const int length = static_cast<int>(line.size());
    const int bytesBefore = byteColumn - 1;
    const int inside = bytesBefore < length ? bytesBefore : length;
    int display = 0;
    for (int i = 0; i < inside; ++i)
        display = line[static_cast<std::size_t>(i)] == '\t' ? (display / tabWidth + 1) * tabWidth : display + 1;
    // Bytes past the end count one column each: "\tab" at byte column 6 walks to 10, adds 2 beyond
    // the end and 1, giving 13.
    return display + (bytesBefore - inside) + 1;
}

int byteColumnOf(std::string_view line, int displayColumn, int tabWidth)
{
    const int target = displayColumn - 1;
    int display = 0;
    for (int i = 0; i < static_cast<int>(line.size()); ++i) {
        if (display >= target) return i + 1;
        const int next = line[static_cast<std::size_t>(i)] == '\t' ? (display / tabWidth + 1) * tabWidth : display + 1;
        // Only a tab can reach here. At width 8 from display 0, target 3 gives the tab's own
        // column and target 5 the column after it.
        if (next > target) return (target - display) * 2 < next - display ? i + 1 : i + 2;
        display = next;
    }
    return static_cast<int>(line.size()) + (target - display) + 1;
}

} // namespace qm
