// Writing the checker's input file and reading its report without mistaking an old or changing file for a new report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Writes the bytes to a temporary file beside the path and renames it over the path, so the file is
// always whole. A symbolic link at the path is replaced, not followed; a path held by anything but
// a plain file or a link is left alone. Throws EFileError when the file cannot be written.
void writeInputFile(const std::string &path, std::string_view bytes);

// What stood at a path: which file (device and inode), its size and its modification time.
// Two equal stamps mean the file was not replaced or rewritten in between.
struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at the path; a missing or unreachable file gives a stamp with exists false.
FileStamp stampOf(const std::string &path);

// A file's bytes as read through one handle, with the stamp they belong to.
struct StableRead {
    std::string bytes;
    FileStamp stamp;
    bool cutShort = false; // the file is longer than the limit: only its first bytes were read
};

// Reads the file whole, but only when it stayed the same file with the same size and time while it was
// read and the path still names it afterwards; otherwise (or when it cannot be read) no value. The
// platform cannot refuse a concurrent writer, so a report that changes under the read is not taken.
// At most maxBytes are read: a huge file costs no more than its first maxBytes.
std::optional<StableRead> readStableFile(const std::string &path,
                                         std::size_t maxBytes = static_cast<std::size_t>(-1));

} // namespace qm
