// The title rule and the wording of the unsaved-changes question.
#include "TitleRule.h"

namespace qm {

std::string fileNamePart(std::string_view fileName)
{
    // "/" is the one path delimiter here; "\" and ":" are ordinary characters of a file name.
    const auto slash = fileName.rfind('/');
    return std::string(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

std::string windowCaption(std::string_view fileName)
{
    return "Quillmere - " + fileNamePart(fileName);
}

std::string editorBarCaption(std::string_view fileName)
{
    return "Editor - " + fileNamePart(fileName);
}

std::string saveChangesQuestion(std::string_view fileName)
{
    return "Do you want to save changes to " + fileNamePart(fileName) + "?";
}

} // namespace qm
