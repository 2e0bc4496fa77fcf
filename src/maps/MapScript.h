// Where a document's script lives (a plain file, a map archive or a folder map) and how it is read and saved there.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qm::maps {

enum class ScriptHome { PlainFile, ArchiveMap, FolderMap };

// What a file looked like on disk, to tell whether something else changed it since.
struct FileStamp {
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t modifiedNs = 0;
    bool operator==(const FileStamp &) const = default;
};

struct ScriptSource {
    ScriptHome home = ScriptHome::PlainFile;
    // What the user chose and the title names: the file, the map archive or the map's folder.
    std::string path;
    // PlainFile: path itself; FolderMap: the script file inside the folder; ArchiveMap: empty.
    std::string scriptFile;
    // ArchiveMap: the script's entry name ("war3map.j" or "scripts\war3map.j").
    std::string entry;
    // The archive (or a folder map's script file) as it was when opened or last saved.
    FileStamp stamp;
};

// The steps of saving into a map archive, in order; a test hook may stop the program after any of them.
enum class SaveStep { Copied, ScriptReplaced, Verified, Synced, Renamed };
using SaveStepHook = std::function<void(SaveStep)>;
const char *saveStepName(SaveStep step);

ScriptSource plainScriptSource(const std::string &path);

// Decides by content, not by name: a folder holding war3map.j (or scripts/war3map.j) is a folder map,
// a file holding an MPQ archive (with or without the 512-byte map header in front) is a map archive,
// anything else a plain file. A file named .w3x or .w3m is always taken as a map archive, so a damaged
// map is reported rather than opened as text. Throws MapError (naming the path) for a map whose script
// cannot be found: a Lua map, a map without a script, a damaged or protected archive, an archive that
// is not a map.
ScriptSource locateScript(const std::string &path);

// The script's bytes from a map archive; throws MapError when the archive or the script is damaged.
std::string readArchiveScript(const ScriptSource &source);

// Replaces the script in the map archive: the map is copied to a temporary file in its folder, the
// script replaced there under the same name, flags and compression, read back and compared, and the
// copy renamed over the map. Every other entry stays byte for byte. Throws MapError, naming the map
// and the reason, with the map untouched; on success the stamp is renewed.
void writeArchiveScript(ScriptSource &source, std::string_view script, const SaveStepHook &hook = {});

// The same, but the copy with the new script becomes `target` and the original map stays as it was.
ScriptSource writeArchiveScriptAs(const ScriptSource &source, const std::string &target, std::string_view script,
                                  const SaveStepHook &hook = {});

// Whether the map archive or a folder map's script file changed on disk since the stamp was taken;
// always false for a plain file.
bool changedOnDisk(const ScriptSource &source);
// A fresh stamp of the file the source saves to.
void renewStamp(ScriptSource &source);

// A name that asks for a map archive: it ends in ".w3x" or ".w3m", in any case.
bool namesMapArchive(std::string_view path);
// A folder that holds a map's script (war3map.j or scripts/war3map.j).
bool isFolderMap(const std::string &path);
// A file whose content is an MPQ archive.
bool holdsMpqArchive(const std::string &path);

} // namespace qm::maps
