// The names of the files the editor and the external checker exchange in the program folder.
#pragma once

#include <string>
#include <string_view>

namespace qm {

constexpr std::string_view kInputFileName = "input.j";
constexpr std::string_view kReportFileName = "output.txt";
constexpr std::string_view kDriverFileName = "Make.bat";

// The program folder ends in a path delimiter, so a file name is appended to it directly.
inline std::string programFolderFile(const std::string &programFolder, std::string_view fileName)
{
    return programFolder + std::string(fileName);
}

} // namespace qm
