// The document's name as the window caption, the editor bar and the unsaved-changes question show it.
#pragma once

#include <string>
#include <string_view>

namespace qm {

// FileName while the document has no file. Only this exact text means "no file": a real file is
// always held with its folder, so it never compares equal.
inline constexpr std::string_view kUntitled = "Untitled";

// The name part of FileName: the text after its last path delimiter, all of it when it has none.
std::string fileNamePart(std::string_view fileName);

// "Quillmere - " and the name part.
std::string windowCaption(std::string_view fileName);
// "Editor - " and the name part.
std::string editorBarCaption(std::string_view fileName);
// "Do you want to save changes to " and the name part and "?".
std::string saveChangesQuestion(std::string_view fileName);

} // namespace qm
