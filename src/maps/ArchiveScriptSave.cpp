// Saving a script into a map archive: copy beside the map, replace the script in the copy, read it back, rename into place.
#include "MapError.h"
#include "MapFileCopy.h"
#include "MapScript.h"
#include "MpqArchive.h"
#include "ScriptHome.h"
#include "platform/ReplaceFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

namespace qm::maps {

namespace {

namespace fs = std::filesystem;

std::string reasonFor(int error)
{
    if (error == ENOSPC || error == EDQUOT) return "The disk is full; the map was left as it was.";
    if (error == EACCES || error == EPERM || error == EROFS)
        return "Quillmere may not write in the map's folder; the map was left as it was.";
    if (error >= 1000) // the archive library's own codes
        return "The archive library failed (error " + std::to_string(error) + "); the map was left as it was.";
    return systemReason(error) + "; the map was left as it was.";
}

// Where the bytes go: a link to a map is followed, so the map it names is replaced, not the link.
std::string resolvedTarget(const std::string &target)
{
    std::error_code error;
    const fs::path resolved = fs::weakly_canonical(target, error);
    return error ? target : resolved.string();
}

// The permission bits the new map gets; refuses a map marked read-only (even where the writer could override it).
mode_t modeForTarget(const std::string &target, const std::string &source, const std::string &shownName)
{
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) throw MapError(cannotSaveMap(shownName, "It is not a file."));
        if ((st.st_mode & 0222) == 0 || ::access(target.c_str(), W_OK) != 0)
            throw MapError(cannotSaveMap(shownName, "The map is read-only."));
        return st.st_mode & 07777;
    }
    if (::stat(source.c_str(), &st) != 0)
        throw MapError(cannotSaveMap(shownName, "The map it is copied from is gone: " + source + "."));
    return st.st_mode & 07777;
}

// The script reads back as saved, its checksums in the attributes agree, and the tables still describe
// every other entry as before (same names, sizes, packed sizes and flags).
void verifyCopy(const std::string &copy, const std::string &entry, std::string_view script,
                const std::vector<MpqArchive::Listed> &others)
{
    const MpqArchive archive(copy, MpqArchive::Mode::Read);
    if (archive.listAllBut(entry) != others)
        throw MapError("The other entries of the saved copy differ from the map's");
    if (!archive.checksumsMatch(entry))
        throw MapError("The script's checksums in the saved copy do not match it");
    std::size_t at = 0;
    bool same = archive.entry(entry).size == script.size();
    if (same)
        archive.readInChunks(entry, [&](std::string_view piece) {
            same = script.substr(at, piece.size()) == piece;
            at += piece.size();
            return same;
        });
    if (!same || at != script.size())
        throw MapError("The script read back from the saved copy differs from the one saved");
}

void saveInto(const std::string &sourceMap, const std::string &target, const std::string &entry,
              std::string_view script, const SaveStepHook &hook, const std::string &shownName)
{
    const auto step = [&](SaveStep s) {
        if (hook) hook(s);
    };
    const std::string resolved = resolvedTarget(target);
    const mode_t mode = modeForTarget(resolved, sourceMap, shownName);
    try {
        MapFileCopy copy(sourceMap, resolved, mode);
        std::vector<MpqArchive::Listed> others;
        step(SaveStep::Copied);
        {
            MpqArchive archive(copy.path(), MpqArchive::Mode::Write);
            others = archive.listAllBut(entry);
            const auto like = archive.entry(entry);
            archive.replace(entry, script, like);
            archive.close();
        }
        step(SaveStep::ScriptReplaced);
        verifyCopy(copy.path(), entry, script, others);
        step(SaveStep::Verified);
        copy.sync();
        step(SaveStep::Synced);
        copy.renameOverTarget();
        step(SaveStep::Renamed);
    } catch (const std::system_error &error) {
        throw MapError(cannotSaveMap(shownName, reasonFor(error.code().value())));
    } catch (const MpqFailure &failure) {
        throw MapError(cannotSaveMap(shownName, reasonFor(static_cast<int>(failure.code))));
    } catch (const MapError &error) {
        throw MapError(cannotSaveMap(shownName, std::string(error.what()) + "; the map was left as it was."));
    }
}

} // namespace

void writeArchiveScript(ScriptSource &source, std::string_view script, const SaveStepHook &hook)
{
    saveInto(source.path, source.path, source.entry, script, hook, source.path);
    renewStamp(source);
}

ScriptSource writeArchiveScriptAs(const ScriptSource &source, const std::string &target, std::string_view script,
                                  const SaveStepHook &hook)
{
    saveInto(source.path, target, source.entry, script, hook, target);
    ScriptSource saved = source;
    saved.path = target;
    renewStamp(saved);
    return saved;
}

} // namespace qm::maps
