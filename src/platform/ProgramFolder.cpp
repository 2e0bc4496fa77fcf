// The running program's folder read from the kernel's link to its file.
#include "ProgramFolder.h"

#include <climits>
#include <unistd.h>

namespace qm {

std::optional<std::string> folderOfLinkedFile(const std::string &link)
{
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(link.c_str(), target.data(), target.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(length));
    const std::size_t slash = target.rfind('/');
    if (target.front() != '/' || slash == std::string::npos) return std::nullopt;
    return target.substr(0, slash + 1);
}

std::optional<std::string> runningProgramFolder()
{
    return folderOfLinkedFile("/proc/self/exe");
}

} // namespace qm
