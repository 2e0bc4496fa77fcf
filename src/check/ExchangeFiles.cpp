// File exchange with the checker: input.j written whole, output.txt read only when it holds still.
#include "ExchangeFiles.h"

#include "platform/FileDescriptor.h"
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
    // Non-blocking open: a pipe standing in the file's place fails instead of hanging the editor.
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666));
    if (!fd.valid() || !writeAll(fd.get(), bytes) || !fd.close()) throwWriteError(path, errno);
}

FileStamp stampOf(const std::string &path)
{
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return stampFromStat(st);
}

std::optional<StableRead> readStableFile(const std::string &path)
{
    // Non-blocking open, so a pipe in the report's place cannot stall a poll tick; it is no report.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (fd.get() < 0) return std::nullopt;
    struct stat before {};
    if (::fstat(fd.get(), &before) != 0 || !S_ISREG(before.st_mode)) return std::nullopt;

    std::string bytes;
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }

    struct stat after {};
    if (::fstat(fd.get(), &after) != 0) return std::nullopt;
    const FileStamp stamp = stampFromStat(before);
    if (stampFromStat(after) != stamp || stampOf(path) != stamp) return std::nullopt;
    if (static_cast<std::int64_t>(bytes.size()) != stamp.size) return std::nullopt;
    return StableRead{std::move(bytes), stamp};
}

} // namespace qm
