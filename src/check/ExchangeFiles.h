// Writing the checker's input file and reading its report without mistaking an old or changing file for a new report.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qm {

// Creates or truncates the file and writes the bytes; throws EFileError when that fails.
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
};

// Reads the file whole, but only when it stayed the same file with the same size and time while it was
// read and the path still names it afterwards; otherwise (or when it cannot be read) no value. The
// platform cannot refuse a concurrent writer, so a report that changes under the read is not taken.
std::optional<StableRead> readStableFile(const std::string &path);

} // namespace qm
