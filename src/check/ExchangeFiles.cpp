// File exchange with the checker: input.j written whole, output.txt read only when it holds still.
#include "ExchangeFiles.h"

#include "platform/FileDescriptor.h"
#include "platform/ReplaceFile.h"
#include "platform/StringList.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

FileStamp stampFromStat(const struct stat &st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    return stamp;
}

[[noreturn]] void throwWriteError(const std::string &path, int error)
{
    throw EFileError("Cannot create file " + path + ". " + std::strerror(error));
}

} // namespace

void writeInputFile(const std::string &path, std::string_view bytes)
{
    // Only a plain file or a link may stand there: the link itself is replaced, never followed, and
    // anything else (a pipe, a folder) is not ours to replace.
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
        throwWriteError(path, EEXIST);

    // Written aside and renamed into place, so a driver never reads half of it.
    const std::string folder = folderOf(path);
    const std::string name = nameOf(path);
    removeLeftoverTempFiles(folder, name);
    std::string temp = tempFilePattern(folder, name);
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.valid()) throwWriteError(path, errno);
    if (!writeAll(fd.get(), bytes) || ::fchmod(fd.get(), creationMode()) != 0 || !fd.close() ||
        ::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throwWriteError(path, error);
    }
}

FileStamp stampOf(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return stampFromStat(st);
}

std::optional<StableRead> readStableFile(const std::string &path, std::size_t maxBytes)
{
    // Non-blocking open, so a pipe in the report's place cannot stall a poll tick; it is no report.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return std::nullopt;
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;

    const auto size = static_cast<std::size_t>(before.st_size);
    const bool cutShort = size > maxBytes;
    const std::size_t wanted = cutShort ? maxBytes : size;
    std::string bytes(wanted, '\0');
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(fd.get(), bytes.data() + got, wanted - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (n == 0) return std::nullopt; // shrank while read
        got += static_cast<std::size_t>(n);
    }

    struct stat after {};
    if (::fstat(fd.get(), &after) != 0) return std::nullopt;
    const FileStamp stamp = stampFromStat(before);
    if (stampFromStat(after) != stamp || stampOf(path) != stamp) return std::nullopt;
    return StableRead{std::move(bytes), stamp, cutShort};
}

} // namespace qm
