// The code templates of the editor's Insert menu: the fixed texts and the Many If's count and text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qm {

enum class CodeTemplate { Function, Loop, If };

// The template texts exactly as inserted; their odd line breaks (LF CR, CR LF, lone CR) are intended:
// each LF CR pair makes an empty line.
constexpr std::string_view kFunctionTemplate = "function templet takes nothing returns nothing\n\r\n\rendfunction";
constexpr std::string_view kLoopTemplate = "loop\n       exitwhen()\nendloop";
constexpr std::string_view kIfTemplate = "if () then\n       \nendif";

std::string_view templateText(CodeTemplate which);

// The largest Many If's count that inserts anything. A count near 2^31 would build gigabytes of text
// before the insertion, so larger answers are treated like any other unusable answer.
constexpr int kMaxManyIfs = 1000;

// The branch count an answer of the number dialog asks for, read with the program's integer
// conversion (0 when it is no integer); no value when nothing is to be inserted (below 1, above
// kMaxManyIfs). A cancelled dialog is no answer.
std::optional<int> manyIfsCount(std::optional<std::string_view> answer);

// "if () then" with n - 2 "elseif () then" and, for n > 1, an "else", each followed by LF CR, then "endif".
std::string manyIfsTemplate(int branches);

// What an Insert item puts into the document: the selected text, then the template.
std::string templateInsertText(std::string_view selectedText, CodeTemplate which);
// No value when the answer inserts nothing.
std::optional<std::string> manyIfsInsertText(std::string_view selectedText, std::optional<std::string_view> answer);

} // namespace qm
