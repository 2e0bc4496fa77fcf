// Finding a document's script by what the path holds, reading it from a map archive, and telling changes on disk.
#include "MapScript.h"

#include "MapError.h"
#include "LittleEndian.h"
#include "MpqArchive.h"
#include "ScriptHome.h"
#include "platform/FileDescriptor.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::maps {

namespace {

// Whether the archive header promises more bytes than the file holds: a map cut short in a copy or download.
bool archiveIsTruncated(const std::string &path)
{
    // A file that cannot be opened or stat'ed counts as not truncated, so whyUnopenable falls
    // through to the unreadable-tables message.
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (!fd.valid() || ::fstat(fd.get(), &st) != 0) return false;
    // Archives start on 512-byte boundaries, so only those offsets within the first 1 MiB are
    // probed, and only while a full 32-byte archive header still fits before the end of the file.
    for (off_t offset = 0; offset + 32 <= st.st_size && offset <= 1 << 20; offset += 512) {
        std::array<unsigned char, 16> header{};
        if (::pread(fd.get(), header.data(), header.size(), offset) != 16) return true;
        // The archive's declared size sits at byte 8 of its header; for example, an archive found
        // at offset 512 that declares 10000 bytes in a 9000-byte file gives 10512 > 9000, so it is
        // truncated.
        if (std::memcmp(header.data(), "MPQ\x1A", 4) == 0)
            return static_cast<std::uint64_t>(offset) + readLe32(header.data() + 8) > static_cast<std::uint64_t>(st.st_size);
    }
    return true; // a map header with no archive after it
}

std::string whyUnopenable(const std::string &path, const MpqFailure &failure)
{
    // Permission errors are reported before the truncation probe, since that probe would also fail
    // to open the file.
    if (failure.code == EACCES || failure.code == EPERM) return "You have no permission to read it.";
    if (archiveIsTruncated(path)) return "The map archive is damaged or truncated.";
    return kUnreadableTables;
}

std::optional<FileStamp> stampOf(const std::string &path)
{
    struct stat st {};
    // An empty path, as an archive source with no script file would give, yields no stamp rather
    // than a stat error.
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return std::nullopt;
    // The time is folded into nanoseconds: 2 s and 5 ns become 2000000005, so two saves within the
    // same second still differ.
    return FileStamp{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino),
                     static_cast<std::uint64_t>(st.st_size),
                     static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

const std::string &stampedFile(const ScriptSource &source)
{
    // An archive map is stamped as the whole archive; a folder map only by its script file, so
    // edits to other files in the folder go unnoticed.
    return source.home == ScriptHome::ArchiveMap ? source.path : source.scriptFile;
}

} // namespace

const char *saveStepName(SaveStep step)
{
    switch (step) {
    case SaveStep::Copied: return "copied";
    case SaveStep::ScriptReplaced: return "replaced";
    case SaveStep::Verified: return "verified";
    case SaveStep::Synced: return "synced";
    case SaveStep::Renamed: return "renamed";
    }
    return "";
}

ScriptSource plainScriptSource(const std::string &path)
{
    // A plain file is both what the user chose and the file written, so path fills both fields;
    // the entry and stamp stay empty.
    return ScriptSource{ScriptHome::PlainFile, path, path, {}, {}};
}

bool namesMapArchive(std::string_view path)
{
    if (path.size() < 4) return false;
    std::string tail(path.substr(path.size() - 4));
    // The last four characters are lowercased one byte at a time, so "MAP.W3X" matches as ".w3x";
    // paths shorter than four bytes never match.
    std::transform(tail.begin(), tail.end(), tail.begin(), [](unsigned char c) { return std::tolower(c); });
    return tail == ".w3x" || tail == ".w3m";
}

ScriptSource locateScript(const std::string &path)
{
    // Starting from the plain source leaves path and scriptFile set; the branches below only
    // correct what differs for their kind of map.
    ScriptSource source = plainScriptSource(path);
    source.home = scriptHomeOf(path);
    switch (source.home) {
    case ScriptHome::PlainFile:
        return source;
    case ScriptHome::FolderMap: {
        const auto script = folderMapScript(path);
        if (!script) {
            std::error_code error;
            // The error_code keeps exists from throwing; an unreadable folder counts as holding no
            // Lua script and gets the generic message.
            if (std::filesystem::exists(std::filesystem::path(path) / "war3map.lua", error) ||
                std::filesystem::exists(std::filesystem::path(path) / "scripts" / "war3map.lua", error))
                throw MapError(kLuaMapMessage);
            throw MapError(cannotOpenMap(path, "The folder holds no map script (war3map.j)."));
        }
        source.scriptFile = *script;
        break;
    }
    case ScriptHome::ArchiveMap:
        source.scriptFile.clear();
        try {
            // The archive is scoped to the try, so it is closed again before renewStamp stats the
            // file.
            const MpqArchive archive(path, MpqArchive::Mode::Read);
            source.entry = archiveScriptEntry(archive, path);
        } catch (const MpqFailure &failure) {
            throw MapError(cannotOpenMap(path, whyUnopenable(path, failure)));
        }
        break;
    }
    renewStamp(source);
    return source;
}

std::string readArchiveScript(const ScriptSource &source)
{
    try {
        const MpqArchive archive(source.path, MpqArchive::Mode::Read);
        // The inner catch tells a damaged script entry apart from an archive that cannot be opened
        // at all, which the outer catch reports.
        try {
            return archive.read(source.entry);
        } catch (const MpqFailure &) {
            throw MapError(cannotOpenMap(source.path, "The script inside the map (" + source.entry + ") is damaged."));
        }
    } catch (const MpqFailure &failure) {
        throw MapError(cannotOpenMap(source.path, whyUnopenable(source.path, failure)));
    }
}

bool changedOnDisk(const ScriptSource &source)
{
    if (source.home == ScriptHome::PlainFile) return false;
    const auto now = stampOf(stampedFile(source));
    // A file that has vanished or can no longer be stat'ed counts as changed.
    return !now || *now != source.stamp;
}

void renewStamp(ScriptSource &source)
{
    if (source.home == ScriptHome::PlainFile) return;
    // When the file cannot be stat'ed, the all-zero stamp is stored, and it will differ from any
    // later real stamp.
    source.stamp = stampOf(stampedFile(source)).value_or(FileStamp{});
}

} // namespace qm::maps
