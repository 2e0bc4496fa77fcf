// The StormLib calls behind MpqArchive.
#include "MpqArchive.h"

#include "LittleEndian.h"
#include "platform/FileDescriptor.h"

#include <StormLib.h>

#include <algorithm>
#include <array>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace qm::maps {

namespace {

[[noreturn]] void fail(const std::string &what)
{
    // GetLastError is read at once, before any further StormLib call can overwrite it.
    throw MpqFailure(what, static_cast<unsigned>(GetLastError()));
}

struct FileCloser {
    // Holding the entry in a unique_ptr closes it on every exit, including when fail throws
    // halfway through a read.
    void operator()(void *file) const { SFileCloseFile(file); }
};
using OpenEntry = std::unique_ptr<void, FileCloser>;

OpenEntry openEntry(void *archive, const std::string &name)
{
    HANDLE file = nullptr;
    if (!SFileOpenFileEx(archive, name.c_str(), SFILE_OPEN_FROM_MPQ, &file)) fail("cannot open entry " + name);
    return OpenEntry(file);
}

template <typename T> T info(void *handle, SFileInfoClass what)
{
    T value{};
    // The buffer size passed is sizeof T, so each caller must pick the type StormLib expects for
    // that info class, such as DWORD or ULONGLONG.
    if (!SFileGetFileInfo(handle, what, &value, sizeof value, nullptr)) fail("cannot read entry information");
    return value;
}

bool knownCompression(unsigned mask)
{
    // Only single-method masks are accepted; a combined mask or any other byte falls back to zlib
    // in peekCompression.
    return mask == MPQ_COMPRESSION_ZLIB || mask == MPQ_COMPRESSION_PKWARE || mask == MPQ_COMPRESSION_BZIP2 ||
           mask == MPQ_COMPRESSION_LZMA;
}

// StormLib does not report which method compressed an entry; its first compressed sector starts with
// the method's mask, so that byte is read from the archive file itself. Encrypted entries and
// entries whose first sector was stored raw fall back to zlib, the method maps use.
std::uint32_t peekCompression(const std::string &path, void *archive, void *file, std::uint32_t flags)
{
    if (!(flags & MPQ_FILE_COMPRESS) || (flags & MPQ_FILE_ENCRYPTED)) return MPQ_COMPRESSION_ZLIB;
    const auto headerOffset = info<ULONGLONG>(archive, SFileMpqHeaderOffset);
    const auto sectorSize = info<DWORD>(archive, SFileMpqSectorSize);
    const auto offset = info<ULONGLONG>(file, SFileInfoByteOffset);
    const auto size = info<DWORD>(file, SFileInfoFileSize);
    const auto packed = info<DWORD>(file, SFileInfoCompressedSize);
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return MPQ_COMPRESSION_ZLIB;
    // Entry offsets are relative to the archive header, which can sit behind the 512-byte map
    // header, so both offsets are added.
    const off_t start = static_cast<off_t>(headerOffset + offset);
    unsigned char mask = 0;
    if (flags & MPQ_FILE_SINGLE_UNIT) {
        // A single-unit entry whose packed size is not smaller than its real size was stored raw
        // and carries no mask byte.
        if (packed >= size || ::pread(fd.get(), &mask, 1, start) != 1) return MPQ_COMPRESSION_ZLIB;
    } else {
        std::array<unsigned char, 8> table{};
        if (::pread(fd.get(), table.data(), table.size(), start) != static_cast<ssize_t>(table.size()))
            return MPQ_COMPRESSION_ZLIB;
        // The first two words of the sector offset table bound the first sector: it runs from
        // first to second.
        const std::uint32_t first = readLe32(table.data()), second = readLe32(table.data() + 4);
        const std::uint32_t whole = std::min<std::uint32_t>(sectorSize, size);
        // For example, with 4096-byte sectors and a 10000-byte entry, offsets 12 and 900 give 888
        // bytes, fewer than 4096, so the sector is compressed and its mask is the byte at
        // start+12; a length of 4096 or more means it was stored raw.
        if (second <= first || second - first >= whole || ::pread(fd.get(), &mask, 1, start + first) != 1)
            return MPQ_COMPRESSION_ZLIB;
    }
    return knownCompression(mask) ? mask : MPQ_COMPRESSION_ZLIB;
}

} // namespace

MpqArchive::MpqArchive(const std::string &path, Mode mode) : path_(path)
{
    // Write mode passes no flags, which lets StormLib modify the archive.
    const DWORD flags = mode == Mode::Read ? MPQ_OPEN_READ_ONLY : 0;
    if (!SFileOpenArchive(path.c_str(), 0, flags, &handle_)) {
        // The handle is reset before throwing so that nothing is left pointing at a failed open.
        handle_ = nullptr;
        fail("cannot open archive " + path);
    }
}

MpqArchive::~MpqArchive()
{
    if (handle_) SFileCloseArchive(handle_);
}

bool MpqArchive::has(const std::string &name) const
{
    return SFileHasFile(handle_, name.c_str());
}

MpqArchive::Entry MpqArchive::entry(const std::string &name) const
{
    const OpenEntry file = openEntry(handle_, name);
    Entry e;
    e.flags = info<DWORD>(file.get(), SFileInfoFlags);
    e.locale = info<DWORD>(file.get(), SFileInfoLocale);
    e.fileTime = info<ULONGLONG>(file.get(), SFileInfoFileTime);
    e.size = info<DWORD>(file.get(), SFileInfoFileSize);
    e.compression = peekCompression(path_, handle_, file.get(), e.flags);
    return e;
}

void MpqArchive::readInChunks(const std::string &name, const std::function<bool(std::string_view)> &take) const
{
    const OpenEntry file = openEntry(handle_, name);
    DWORD high = 0;
    // The size arrives as a low word plus a high word through `high`; the two are combined into
    // one 64-bit count.
    std::uint64_t left = SFileGetFileSize(file.get(), &high);
    left |= static_cast<std::uint64_t>(high) << 32;
    // The buffer holds at most 64 KiB: a 150000-byte entry is delivered as 65536, 65536 and 18928
    // bytes; an empty entry makes no call to take.
    std::string buffer(std::min<std::uint64_t>(left, 1 << 16), '\0');
    while (left > 0) {
        const DWORD want = static_cast<DWORD>(std::min<std::uint64_t>(left, buffer.size()));
        DWORD got = 0;
        // A short read is treated as a failure rather than retried.
        if (!SFileReadFile(file.get(), buffer.data(), want, &got, nullptr) || got != want)
            fail("cannot read entry " + name);
        left -= got;
        if (!take(std::string_view(buffer.data(), got))) return;
    }
}

std::string MpqArchive::read(const std::string &name) const
{
    const OpenEntry file = openEntry(handle_, name);
    const DWORD size = SFileGetFileSize(file.get(), nullptr);
    // Only the low 32 bits of the size are asked for here, so this reads whole entries below 4
    // GiB.
    if (size == SFILE_INVALID_SIZE) fail("cannot read entry " + name);
    std::string bytes(size, '\0');
    DWORD got = 0;
    // A zero-size entry skips the read call and returns an empty string.
    if (size > 0 && (!SFileReadFile(file.get(), bytes.data(), size, &got, nullptr) || got != size))
        fail("cannot read entry " + name);
    return bytes;
}

std::vector<MpqArchive::Listed> MpqArchive::listAllBut(const std::string &except) const
{
    std::vector<Listed> listed;
    SFILE_FIND_DATA found{};
    HANDLE find = SFileFindFirstFile(handle_, "*", &found, nullptr);
    // The loop runs only when the first search found something; each later step advances `found`
    // and stops when no entry is left.
    for (bool more = find != nullptr; more; more = SFileFindNextFile(find, &found)) {
        const std::string name = found.cFileName;
        if (name == except || name == LISTFILE_NAME || name == ATTRIBUTES_NAME || name == SIGNATURE_NAME) continue;
        listed.push_back({name, found.dwFileSize, found.dwCompSize, found.dwFileFlags, found.lcLocale});
    }
    if (find) SFileFindClose(find);
    // Listed compares name first, then size, packed size, flags and locale, so the order is by
    // name and two listings can be compared element by element.
    std::sort(listed.begin(), listed.end());
    return listed;
}

bool MpqArchive::checksumsMatch(const std::string &name) const
{
    const DWORD result = SFileVerifyFile(handle_, name.c_str(), SFILE_VERIFY_FILE_CRC | SFILE_VERIFY_FILE_MD5);
    // Any error bit in the result counts as a mismatch, including a failure to read the entry.
    return (result & VERIFY_FILE_ERROR_MASK) == 0;
}

void MpqArchive::replace(const std::string &name, std::string_view bytes, const Entry &like)
{
    // Only how the entry is stored is carried over from `like`; other flags of the old entry are
    // dropped, and replace-existing is added.
    constexpr DWORD kKept = MPQ_FILE_IMPLODE | MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY |
                            MPQ_FILE_SINGLE_UNIT | MPQ_FILE_SECTOR_CRC;
    HANDLE file = nullptr;
    if (!SFileCreateFile(handle_, name.c_str(), like.fileTime, static_cast<DWORD>(bytes.size()),
                         static_cast<LCID>(like.locale), (like.flags & kKept) | MPQ_FILE_REPLACEEXISTING, &file))
        fail("cannot create entry " + name);
    const bool written =
        bytes.empty() || SFileWriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), like.compression);
    // The write error is saved before SFileFinishFile, which is still called to release the handle
    // but may change the last error.
    const unsigned writeError = written ? 0 : static_cast<unsigned>(GetLastError());
    const bool finished = SFileFinishFile(file);
    if (!written) throw MpqFailure("cannot write entry " + name, writeError);
    if (!finished) fail("cannot finish entry " + name);
}

void MpqArchive::close()
{
    void *handle = handle_;
    // handle_ is cleared first, so the destructor never closes the handle a second time, even when
    // this throws.
    handle_ = nullptr;
    const bool flushed = SFileFlushArchive(handle);
    // The flush error is saved before closing for the same reason as in replace, and takes
    // precedence over a close error.
    const unsigned error = flushed ? 0 : static_cast<unsigned>(GetLastError());
    const bool closed = SFileCloseArchive(handle);
    if (!flushed) throw MpqFailure("cannot write the archive's tables", error);
    if (!closed) fail("cannot close the archive");
}

} // namespace qm::maps
