// A POSIX file descriptor closed when its owner goes, and a write that survives short writes and signals.
#pragma once

#include <string_view>

namespace qm {

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now and reports whether the close succeeded (a late write error shows up here).
    bool close();

private:
    int fd_;
};

// Writes every byte, retrying short writes and interrupted calls; false on an error (errno tells which).
bool writeAll(int fd, std::string_view bytes);

} // namespace qm
