// Descriptor ownership and whole writes.
#include "FileDescriptor.h"

#include <cerrno>
#include <unistd.h>

namespace qm {

FileDescriptor::~FileDescriptor()
{
    // Only a valid descriptor is closed; -1 marks one that is empty or already released.
    if (fd_ >= 0) ::close(fd_);
}

bool FileDescriptor::close()
{
    const int fd = fd_;
    // The descriptor is marked released before closing, so the destructor will not close it again
    // even when close fails.
    fd_ = -1;
    return ::close(fd) == 0;
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        // write may store fewer bytes than asked; the loop drops what was written and retries an
        // interrupted call.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace qm
