// Reading script files and writing them crash-safe, through POSIX calls.
#include "FileBytes.h"

#include "platform/FileDescriptor.h"
#include "platform/ReplaceFile.h"
#include "platform/StringList.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace qm {

namespace {

namespace fs = std::filesystem;

// Follows symbolic links to the file they finally name (which need not exist yet).
std::optional<std::string> resolveLinks(std::string path)
{
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error) return std::nullopt;
        path = target.is_absolute() ? target.string() : (fs::path(path).parent_path() / target).string();
    }
    return std::nullopt; // a loop of links
}

EFileError cannotOpen(const std::string &path) { return EFileError("Cannot open file " + path); }

// A descriptor for the caller to own. Non-blocking, so a named pipe without writer cannot hang the editor.
int openScriptFile(const std::string &path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw cannotOpen(path);
    return fd;
}

// Only plain files are read: a pipe or device could stall or never end.
off_t plainFileSize(const FileDescriptor &fd, const std::string &path)
{
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) throw cannotOpen(path);
    return st.st_size;
}

// Up to `size` bytes; 0 at the end of the file.
ssize_t readSome(const FileDescriptor &fd, char *into, std::size_t size, const std::string &path)
{
    for (;;) {
        const ssize_t n = ::read(fd.get(), into, size);
        if (n >= 0) return n;
        if (errno != EINTR) throw cannotOpen(path);
    }
}

// The message's first line names the file, its second says why in the system's words.
EFileError cannotCreate(const std::string &path, const std::string &reason)
{
    return EFileError("Cannot create file " + path + ".\n" + reason);
}

EFileError cannotCreate(const std::string &path, int error)
{
    return cannotCreate(path, systemReason(error));
}

// Room for `size` bytes in the open file: reserved on disk where the file system can, otherwise
// judged from the free space the file system reports.
bool reserveRoom(int fd, off_t currentSize, std::size_t size)
{
    if (static_cast<off_t>(size) <= currentSize) return true;
    if (::fallocate(fd, 0, 0, static_cast<off_t>(size)) == 0) return true;
    if (errno != EOPNOTSUPP) return false;
    struct statvfs fsInfo {};
    if (::fstatvfs(fd, &fsInfo) != 0) return false;
    const auto freeBytes = static_cast<unsigned long long>(fsInfo.f_bavail) * fsInfo.f_frsize;
    if (freeBytes >= static_cast<unsigned long long>(size - static_cast<std::size_t>(currentSize))) return true;
    errno = ENOSPC;
    return false;
}

// Rewrites a hard-linked file in place, so every name of it sees the new text. The room for the
// text is made first: a full disk fails before a byte of the file changes.
void writeInPlace(const std::string &path, const std::string &target, const struct stat &existing,
                  std::string_view bytes)
{
    FileDescriptor fd(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK));
    if (!fd.valid()) throw cannotCreate(path, errno);
    if (!reserveRoom(fd.get(), existing.st_size, bytes.size())) throw cannotCreate(path, errno);
    if (!writeAll(fd.get(), bytes) || ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0 ||
        ::fsync(fd.get()) != 0 || !fd.close())
        throw cannotCreate(path, errno);
}

} // namespace

std::string readScriptFile(const std::string &path)
{
    const FileDescriptor fd(openScriptFile(path));
    const off_t size = plainFileSize(fd, path);

    // Read straight into a string of the file's size; a file that grows meanwhile is read on.
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    char more[1 << 14];
    for (;;) {
        const bool full = got == bytes.size();
        const ssize_t n = full ? readSome(fd, more, sizeof more, path)
                               : readSome(fd, bytes.data() + got, bytes.size() - got, path);
        if (n == 0) break;
        if (full) bytes.append(more, static_cast<std::size_t>(n));
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got); // a file that shrank meanwhile
    return bytes;
}

void readScriptFileInChunks(const std::string &path, std::size_t chunkBytes,
                            const std::function<void(std::string_view)> &take)
{
    const FileDescriptor fd(openScriptFile(path));
    // A small file needs no buffer of the full piece size; one byte more than the file sees its end
    // in one read, and a file that grows meanwhile is read on all the same.
    const auto size = static_cast<std::size_t>(plainFileSize(fd, path));
    const std::size_t bufferSize = std::clamp<std::size_t>(size + 1, 1, std::max<std::size_t>(chunkBytes, 1));
    const auto buffer = std::make_unique_for_overwrite<char[]>(bufferSize);
    for (;;) {
        const ssize_t n = readSome(fd, buffer.get(), bufferSize, path);
        if (n == 0) break;
        take(std::string_view(buffer.get(), static_cast<std::size_t>(n)));
    }
}

void writeFileAtomically(const std::string &path, std::string_view bytes)
{
    const auto fail = [&](auto reason) { return cannotCreate(path, reason); };
    if (path.empty()) throw EFileError("Cannot create file ");
    const auto resolved = resolveLinks(path);
    if (!resolved) throw fail(ELOOP);
    const std::string &target = *resolved;

    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Only a plain file is replaced: renaming over a device or pipe would put a file in its place.
    if (exists && S_ISDIR(existing.st_mode)) throw fail(EISDIR);
    if (exists && !S_ISREG(existing.st_mode)) throw fail(std::string("Not a plain file"));
    if (exists && ::access(target.c_str(), W_OK) != 0) throw fail(errno);
    // A file with other names keeps them all: its own bytes are rewritten instead of replaced.
    if (exists && existing.st_nlink > 1) {
        writeInPlace(path, target, existing, bytes);
        return;
    }
    const mode_t mode = exists ? static_cast<mode_t>(existing.st_mode & 07777) : creationMode();

    const std::string folder = folderOf(target);
    removeLeftoverTempFiles(folder, nameOf(target));
    std::string temp = tempFilePattern(folder, nameOf(target));
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (!fd.valid()) throw fail(errno);

    const auto abandon = [&] {
        const int error = errno;
        ::unlink(temp.c_str());
        return fail(error);
    };
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || ::fchmod(fd.get(), mode) != 0) throw abandon();
    if (exists) {
        // Keeping the owner may be refused to an ordinary user; the file then belongs to the writer.
        const int ignored = ::fchown(fd.get(), existing.st_uid, existing.st_gid);
        (void)ignored;
        copyExtendedAttributes(target, fd.get());
    }
    if (!fd.close()) throw abandon();
    if (::rename(temp.c_str(), target.c_str()) != 0) throw abandon();

    // Make the rename itself durable; a failure here leaves a complete file either way.
    FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

} // namespace qm
