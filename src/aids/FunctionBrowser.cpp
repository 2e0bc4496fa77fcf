// The function browser's logic: Func.dat's place, the filter and the call text.
#include "aids/FunctionBrowser.h"

#include <algorithm>

namespace qm {

// Only A-Z fold: bytes above 127 are letters of the system code page whose case the browser keeps.
std::string lowerAscii(std::string_view text)
{
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c; });
    return lowered;
}

std::string funcDatPath(std::string_view programFolder) { return std::string(programFolder) + "Func.dat"; }

void loadFunctionList(TStringList &functionList, const std::string &path) { functionList.loadFromFile(path); }

std::vector<std::string> filterFunctionList(const TStringList &functionList, std::string_view searchText)
{
    if (searchText.empty()) return functionList.items();
    const std::string wanted = lowerAscii(searchText);
    std::vector<std::string> shown;
    for (const std::string &entry : functionList)
        if (lowerAscii(entry).find(wanted) != std::string::npos) shown.push_back(entry);
    return shown;
}

std::string callInsertText(std::string_view selectedText, std::string_view entry)
{
    std::string text(selectedText);
    text += "call ";
    text += entry;
    text += "()";
    return text;
}

} // namespace qm
