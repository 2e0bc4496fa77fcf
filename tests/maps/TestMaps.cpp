// Building and reading test maps through StormLib.
#include "TestMaps.h"

#include "maps/MpqArchive.h"

#include <StormLib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace qm::test {

std::uint32_t compressedFlags() { return MPQ_FILE_COMPRESS; }
std::uint32_t storedFlags() { return 0; }
// MPQ_FILE_FIX_KEY adjusts the encryption key by the entry's position and size in the archive.
std::uint32_t encryptedFlags() { return MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY; }
std::uint32_t singleUnitFlags() { return MPQ_FILE_COMPRESS | MPQ_FILE_SINGLE_UNIT; }
std::uint32_t zlib() { return MPQ_COMPRESSION_ZLIB; }
std::uint32_t bzip2() { return MPQ_COMPRESSION_BZIP2; }

std::string binaryBytes(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    // Every seventh byte (i % 7 == 0) is the low byte of its index, for example i = 700 gives 188.
    // The rest come from an mt19937 seeded with `seed`, so the same seed always gives the same
    // bytes.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i % 7 == 0 ? i & 0xFF : random() & 0xFF);
    return bytes;
}

std::vector<MapEntry> typicalEntries(const std::string &script, const std::string &scriptName)
{
    // The script is always first; tests rely on entries[0] being the script entry.
    return {
        {scriptName, script, MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
        {"war3map.w3i", binaryBytes(300, 1), MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
        {"war3map.w3e", binaryBytes(20000, 2), MPQ_FILE_COMPRESS, MPQ_COMPRESSION_BZIP2},
        {"war3map.doo", binaryBytes(9000, 3), MPQ_FILE_COMPRESS | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY,
         MPQ_COMPRESSION_ZLIB},
        {"Sound\\Intro.wav", binaryBytes(70000, 4), 0, 0},
        {"war3mapMap.tga", std::string(50000, 'x'), MPQ_FILE_COMPRESS, MPQ_COMPRESSION_ZLIB},
    };
}

void buildArchive(const std::string &path, const std::vector<MapEntry> &entries, bool mapHeader, bool listed)
{
    // With a header, StormLib first writes the archive to path + ".mpq"; that file is then copied
    // after the header into `path` and removed.
    const std::string archivePath = mapHeader ? path + ".mpq" : path;
    HANDLE archive = nullptr;
    const DWORD lists = listed ? MPQ_CREATE_LISTFILE | MPQ_CREATE_ATTRIBUTES : 0;
    // Creates a version-1 archive with room for at most 64 files.
    if (!SFileCreateArchive(archivePath.c_str(), lists | MPQ_CREATE_ARCHIVE_V1, 64, &archive))
        throw std::runtime_error("cannot create test archive " + archivePath);
    for (const MapEntry &e : entries) {
        HANDLE file = nullptr;
        // Empty entries skip SFileWriteFile and are only created and finished.
        if (!SFileCreateFile(archive, e.name.c_str(), 0, static_cast<DWORD>(e.bytes.size()), 0, e.flags, &file) ||
            (!e.bytes.empty() &&
             !SFileWriteFile(file, e.bytes.data(), static_cast<DWORD>(e.bytes.size()), e.compression)) ||
            !SFileFinishFile(file))
            throw std::runtime_error("cannot add " + e.name);
    }
    if (!SFileCloseArchive(archive)) throw std::runtime_error("cannot close test archive");
    if (!mapHeader) return;
    std::string header(512, '\0');
    // A 512-byte header of zeros with "HM3W" at offset 0 and the text "Test map" at offset 8. The
    // archive then starts at offset 512, a 512-byte boundary where StormLib looks for an archive
    // header.
    header.replace(0, 4, "HM3W");
    header.replace(8, 8, "Test map");
    std::ifstream in(archivePath, std::ios::binary);
    const std::string mpq{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::ofstream(path, std::ios::binary) << header << mpq;
    std::remove(archivePath.c_str());
}

std::map<std::string, std::string> readAllEntries(const std::string &path)
{
    // Names are listed through a raw StormLib handle, while the bytes are read through MpqArchive,
    // so the project's own reader is what supplies every entry's content.
    const maps::MpqArchive archive(path, maps::MpqArchive::Mode::Read);
    HANDLE handle = nullptr;
    if (!SFileOpenArchive(path.c_str(), 0, MPQ_OPEN_READ_ONLY, &handle)) throw std::runtime_error("cannot open " + path);
    std::map<std::string, std::string> entries;
    SFILE_FIND_DATA found{};
    HANDLE find = SFileFindFirstFile(handle, "*", &found, nullptr);
    // When nothing matches, find is null and the loop body never runs, which gives an empty map.
    for (bool more = find != nullptr; more; more = SFileFindNextFile(find, &found))
        entries[found.cFileName] = archive.read(found.cFileName);
    if (find) SFileFindClose(find);
    SFileCloseArchive(handle);
    return entries;
}

EntryStorage entryStorage(const std::string &path, const std::string &name)
{
    const maps::MpqArchive archive(path, maps::MpqArchive::Mode::Read);
    const auto entry = archive.entry(name);
    // Only the bits that describe how bytes are stored are kept, so an entry's storage compares
    // equal before and after a rewrite even if its other flags differ.
    constexpr std::uint32_t kStorage =
        MPQ_FILE_COMPRESS_MASK | MPQ_FILE_ENCRYPTED | MPQ_FILE_FIX_KEY | MPQ_FILE_SINGLE_UNIT | MPQ_FILE_SECTOR_CRC;
    return {entry.flags & kStorage, entry.compression};
}

} // namespace qm::test
