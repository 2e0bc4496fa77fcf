// The function browser's logic: where Func.dat lies, the search filter and the text a double-click inserts.
#pragma once

#include "platform/StringList.h"

#include <string>
#include <string_view>
#include <vector>

namespace qm {

// Func.dat in the program folder (a path that ends in a path delimiter).
std::string funcDatPath(std::string_view programFolder);

// Fills FunctionList with the lines of Func.dat, every line as written (empty lines and duplicates
// included). Throws EFileError "Cannot open file <path>" when the file cannot be read.
void loadFunctionList(TStringList &functionList, const std::string &path);

// The entries of FunctionList that the browser shows for a search text, in FunctionList order: all
// of them for an empty text, otherwise those that contain the text anywhere, with only the ASCII
// letters compared without case. The search text is used as it stands, spaces included.
std::vector<std::string> filterFunctionList(const TStringList &functionList, std::string_view searchText);

// The text with A-Z turned into a-z and every other byte as it is: how the searches compare names.
std::string lowerAscii(std::string_view text);

// What a double-click on an entry puts into the document: the selected text, then the call.
std::string callInsertText(std::string_view selectedText, std::string_view entry);

} // namespace qm
