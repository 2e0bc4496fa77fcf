// Temporary files beside a target: their names, the sweep of stale ones, and the texts of system errors.
#include "ReplaceFile.h"

#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace qm {

namespace {

constexpr std::size_t kUniqueChars = 6; // the XXXXXX of mkstemp

bool isMkstempChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// "." + name + "." + six characters mkstemp chooses from.
bool isTempNameOf(std::string_view entry, const std::string &name)
{
    const std::size_t stem = 1 + name.size() + 1;
    if (entry.size() != stem + kUniqueChars || entry[0] != '.' || entry.substr(1, name.size()) != name ||
        entry[stem - 1] != '.')
        return false;
    for (char c : entry.substr(stem))
        if (!isMkstempChar(c)) return false;
    return true;
}

} // namespace

std::string tempFilePattern(const std::string &folder, const std::string &name)
{
    return folder + "/." + name + ".XXXXXX";
}

void removeLeftoverTempFiles(const std::string &folder, const std::string &name, std::chrono::seconds minAge)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir) return;
    const int dirFd = ::dirfd(dir.get());
    const std::time_t newest = std::time(nullptr) - static_cast<std::time_t>(minAge.count());
    while (const dirent *entry = ::readdir(dir.get())) {
        if (!isTempNameOf(entry->d_name, name)) continue;
        struct stat st {};
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_mtime > newest) continue;
        ::unlinkat(dirFd, entry->d_name, 0);
    }
}

mode_t creationMode()
{
    // umask can only be read by setting it; nothing else creates files while it is briefly 0.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string nameOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string systemReason(int error)
{
    return std::strerror(error);
}

// An attribute the new file's file system or the user's rights refuse is left out rather than failing the save.
void copyExtendedAttributes(const std::string &from, int toFd)
{
    const ssize_t listSize = ::listxattr(from.c_str(), nullptr, 0);
    if (listSize <= 0) return;
    std::string names(static_cast<std::size_t>(listSize), '\0');
    const ssize_t got = ::listxattr(from.c_str(), names.data(), names.size());
    if (got <= 0) return;
    names.resize(static_cast<std::size_t>(got));
    for (std::size_t at = 0; at < names.size();) {
        const std::string name = names.c_str() + at;
        at += name.size() + 1;
        const ssize_t valueSize = ::getxattr(from.c_str(), name.c_str(), nullptr, 0);
        if (valueSize < 0) continue;
        std::string value(static_cast<std::size_t>(valueSize), '\0');
        const ssize_t valueGot = ::getxattr(from.c_str(), name.c_str(), value.data(), value.size());
        if (valueGot < 0) continue;
        ::fsetxattr(toFd, name.c_str(), value.data(), static_cast<std::size_t>(valueGot), 0);
    }
}

} // namespace qm
