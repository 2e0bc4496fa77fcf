// The probe's search commands: find, count, replace-all, replace-in-selection and goto over the script's document.
#pragma once

#include "editor/search/FindSession.h"

#include <ostream>
#include <string_view>

namespace qm {
class EditorModel;
}

namespace qm::probe {

class EditSearch {
public:
    static constexpr std::string_view kUsage =
        "  find TEXT [case] [word] [regex] [back] (as F3 / Shift+F3 from the selection; selects the match)\n"
        "  count TEXT [flags] | replace-all FROM TO [flags] | replace-in-selection FROM TO [flags]\n"
        "  goto TEXT (as Ctrl+G: 120, 120:15 or Line 120:15: ...; a space in TEXT is \\x20)\n";

    // Runs the command if it is one of the search's; false when it is not. Throws ScriptError.
    bool run(EditorModel &model, std::string_view command, std::string_view rest, std::ostream &out);

private:
    // The session lives as long as the script, so "find" steps on from the match it selected.
    FindSession session_;
};

} // namespace qm::probe
