// The code templates: fixed texts and the Many If's count and text.
#include "aids/CodeTemplates.h"

#include "platform/IntParse.h"

namespace qm {

std::string_view templateText(CodeTemplate which)
{
    switch (which) {
    case CodeTemplate::Function: return kFunctionTemplate;
    case CodeTemplate::Loop: return kLoopTemplate;
    case CodeTemplate::If: return kIfTemplate;
    }
    // Reached only for a value outside the enumerators, giving an empty text.
    return {};
}

std::optional<int> manyIfsCount(std::optional<std::string_view> answer)
{
    if (!answer) return std::nullopt;
    // A non-number reads as 0 and so fails the range check below, as does any count above
    // kMaxManyIfs: "3" gives 3, while "abc" and "1001" give nothing.
    const std::int32_t n = StrToIntDef(*answer, 0);
    if (n < 1 || n > kMaxManyIfs) return std::nullopt;
    return n;
}

std::string manyIfsTemplate(int branches)
{
    // For 3 branches the text is the if line, one elseif line, an else line, then endif; 1 branch
    // gives only the if line and endif.
    std::string text = "if () then\n\r";
    for (int i = 2; i < branches; ++i) text += "elseif () then\n\r";
    if (branches > 1) text += "else\n\r";
    text += "endif";
    return text;
}

std::string templateInsertText(std::string_view selectedText, CodeTemplate which)
{
    std::string text(selectedText);
    text += templateText(which);
    return text;
}

std::optional<std::string> manyIfsInsertText(std::string_view selectedText, std::optional<std::string_view> answer)
{
    const std::optional<int> branches = manyIfsCount(answer);
    if (!branches) return std::nullopt;
    return std::string(selectedText) + manyIfsTemplate(*branches);
}

} // namespace qm
