// Copying a map with copy_file_range (read and write where the kernel cannot), then renaming it into place.
#include "MapFileCopy.h"

#include "platform/FileDescriptor.h"
#include "platform/ReplaceFile.h"

#include <cerrno>
#include <system_error>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::maps {

namespace {

[[noreturn]] void failWithErrno()
{
    throw std::system_error(errno, std::generic_category());
}

bool copyWithReadWrite(int from, int to)
{
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n == 0) return true;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (!writeAll(to, std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
    }
}

// The kernel copies without the bytes passing through this process; it may share blocks on file
// systems that can, which makes a copy of a large map nearly free.
bool copyContents(int from, int to)
{
    for (;;) {
        const ssize_t n = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (n == 0) return true;
        if (n > 0) continue;
        if (errno == EINTR) continue;
        if (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP) break;
        return false;
    }
    return copyWithReadWrite(from, to);
}

} // namespace

MapFileCopy::MapFileCopy(const std::string &source, const std::string &target, mode_t mode) : target_(target)
{
    const FileDescriptor from(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!from.valid()) failWithErrno();
    // Copies a killed save left behind long enough ago go first: a large map would otherwise leave
    // one of its own size in the folder for every crash.
    removeLeftoverTempFiles(folderOf(target), nameOf(target));
    path_ = tempFilePattern(folderOf(target), nameOf(target));
    FileDescriptor to(::mkostemp(path_.data(), O_CLOEXEC));
    if (!to.valid()) {
        const int error = errno;
        path_.clear();
        throw std::system_error(error, std::generic_category());
    }
    // The constructor owns the copy until it returns.
    const auto abandon = [this] {
        const int error = errno;
        ::unlink(path_.c_str());
        path_.clear();
        throw std::system_error(error, std::generic_category());
    };
    if (!copyContents(from.get(), to.get()) || ::fchmod(to.get(), mode) != 0) abandon();
    // Keeping the owner may be refused to an ordinary user; the map then belongs to the writer.
    struct stat st {};
    if (::fstat(from.get(), &st) == 0) {
        const int ignored = ::fchown(to.get(), st.st_uid, st.st_gid);
        (void)ignored;
    }
    copyExtendedAttributes(source, to.get());
    if (!to.close()) abandon();
}

MapFileCopy::~MapFileCopy()
{
    if (!placed_ && !path_.empty()) ::unlink(path_.c_str());
}

void MapFileCopy::sync() const
{
    const FileDescriptor fd(::open(path_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid() || ::fsync(fd.get()) != 0) failWithErrno();
}

void MapFileCopy::renameOverTarget()
{
    if (::rename(path_.c_str(), target_.c_str()) != 0) failWithErrno();
    placed_ = true;
    // A failure here leaves a complete map either way.
    const FileDescriptor dir(::open(folderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.valid()) ::fsync(dir.get());
}

} // namespace qm::maps
