// Reading +NAME / -NAME flags.
#include "jass/CheckOptions.h"

namespace jass {

bool applyFlag(std::string_view flag, CheckOptions& options)
{
    if (flag.size() < 2 || (flag[0] != '+' && flag[0] != '-'))
        return false;
    const bool on = flag[0] == '+';
    const std::string_view name = flag.substr(1);
    if (name == "rb")
        options.returnBug = on;
    else if (name == "shadow")
        options.shadow = on;
    else if (name == "filter")
        options.filter = on;
    else
        return false;
    return true;
}

void applyAnnotation(std::string_view text, CheckOptions& options)
{
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
            ++at;
        std::size_t end = at;
        while (end < text.size() && text[end] != ' ' && text[end] != '\t')
            ++end;
        if (end > at)
            applyFlag(text.substr(at, end - at), options);
        at = end;
    }
}

} // namespace jass
