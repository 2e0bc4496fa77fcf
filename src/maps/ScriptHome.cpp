// Telling maps from plain files by their content, and finding the script inside a map.
#include "ScriptHome.h"

#include "MapError.h"
#include "MpqArchive.h"
#include "platform/FileDescriptor.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::maps {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMapHeaderSize = 512; // the "HM3W" header in front of a map's archive

bool startsWithMpqSignature(const char *bytes)
{
    // "MPQ\x1A" opens an archive, "MPQ\x1B" a block of user data in front of one.
    return std::memcmp(bytes, "MPQ", 3) == 0 && (bytes[3] == '\x1A' || bytes[3] == '\x1B');
}

bool startsWithMapHeader(const std::string &path)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    std::array<char, 4> head{};
    return fd.valid() && ::pread(fd.get(), head.data(), head.size(), 0) == 4 && std::memcmp(head.data(), "HM3W", 4) == 0;
}

bool isPlainFile(const std::string &path)
{
    std::error_code error;
    return fs::is_regular_file(path, error);
}

} // namespace

const char *const kUnreadableTables = "The archive's tables cannot be read: the map is damaged or protected.";
const char *const kLuaMapMessage = "This map's script is Lua (war3map.lua); Quillmere edits JASS scripts.";

std::string cannotOpenMap(const std::string &path, const std::string &reason)
{
    return "Cannot open map " + path + ".\n" + reason;
}

std::string cannotSaveMap(const std::string &path, const std::string &reason)
{
    return "Cannot save map " + path + ".\n" + reason;
}

bool holdsMpqArchive(const std::string &path)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    std::array<char, 4> head{};
    if (::pread(fd.get(), head.data(), head.size(), 0) != 4) return false;
    if (startsWithMpqSignature(head.data()) || std::memcmp(head.data(), "HM3W", 4) == 0) return true;
    return ::pread(fd.get(), head.data(), head.size(), kMapHeaderSize) == 4 && startsWithMpqSignature(head.data());
}

std::optional<std::string> folderMapScript(const std::string &folder)
{
    for (const char *name : {"war3map.j", "scripts/war3map.j"}) {
        const std::string script = (fs::path(folder) / name).string();
        if (isPlainFile(script)) return script;
    }
    return std::nullopt;
}

bool isFolderMap(const std::string &path)
{
    std::error_code error;
    return fs::is_directory(path, error) && folderMapScript(path).has_value();
}

ScriptHome scriptHomeOf(const std::string &path)
{
    std::error_code error;
    if (fs::is_directory(path, error)) return ScriptHome::FolderMap;
    if (holdsMpqArchive(path) || (namesMapArchive(path) && isPlainFile(path))) return ScriptHome::ArchiveMap;
    return ScriptHome::PlainFile;
}

std::string archiveScriptEntry(const MpqArchive &archive, const std::string &path)
{
    for (const char *name : {"war3map.j", "scripts\\war3map.j"})
        if (archive.has(name)) return name;
    if (archive.has("war3map.lua") || archive.has("scripts\\war3map.lua")) throw MapError(kLuaMapMessage);
    // A map always carries its description and terrain; an archive without them is some other MPQ.
    if (archive.has("war3map.w3i") || archive.has("war3map.w3e"))
        throw MapError(cannotOpenMap(path, "The map holds no script (war3map.j)."));
    // A map header in front of an archive that names none of a map's entries: its tables are scrambled.
    if (startsWithMapHeader(path))
        throw MapError(cannotOpenMap(path, kUnreadableTables));
    throw MapError(cannotOpenMap(path, "The archive is not a Warcraft III map: it holds no war3map.j and no map data."));
}

} // namespace qm::maps
