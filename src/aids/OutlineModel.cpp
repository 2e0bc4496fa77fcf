// Grouping and filtering a script's declarations for the Outline page.
#include "aids/OutlineModel.h"
#include "jass/ScriptIndex.h"

#include "aids/FunctionBrowser.h"

namespace qm {

namespace {

// Group values double as indexes into the vector that buildOutline starts with, in the same order;
// kGroupCount marks the kinds that are left out.
enum Group { kTypes, kGlobals, kNatives, kFunctions, kGroupCount };

int groupOf(jass::DeclarationKind kind)
{
    switch (kind) {
    case jass::DeclarationKind::Type: return kTypes;
    case jass::DeclarationKind::Global:
    case jass::DeclarationKind::Constant: return kGlobals;
    case jass::DeclarationKind::Native: return kNatives;
    case jass::DeclarationKind::Function: return kFunctions;
    default: return kGroupCount; // locals and parameters stay inside their functions
    }
}

} // namespace

std::vector<OutlineGroup> buildOutline(const jass::ScriptIndex &index, std::string_view filter)
{
    std::vector<OutlineGroup> groups{{"Types", {}}, {"Globals", {}}, {"Natives", {}}, {"Functions", {}}};
    // The filter is lowered once here, and each name is lowered in the loop, so case is ignored
    // only for A-Z, as in the function browser.
    const std::string wanted = lowerAscii(filter);
    bool anyType = false;
    for (const jass::Declaration &declaration : index.declarations()) {
        const int group = groupOf(declaration.kind);
        if (group == kGroupCount)
            continue;
        // Whether the script has types is noted before the filter is applied. A filter that hides
        // every type still keeps an empty Types group when the script declares one.
        anyType = anyType || group == kTypes;
        if (!wanted.empty() && lowerAscii(declaration.name).find(wanted) == std::string::npos)
            continue;
        groups[static_cast<std::size_t>(group)].entries.push_back(
            {index.signature(declaration), std::string(declaration.name), static_cast<int>(declaration.line),
             static_cast<int>(declaration.column)});
    }
    // Types comes first, so erasing begin() drops it and leaves Globals, Natives and Functions in
    // order. This must come after the loop, because entries were placed by index.
    if (!anyType)
        groups.erase(groups.begin());
    return groups;
}

} // namespace qm
