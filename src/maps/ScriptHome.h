// What a path holds, by content: a plain file, a map archive or a folder map, and the map's script entry.
#pragma once

#include "MapScript.h"

#include <optional>
#include <string>

namespace qm::maps {

class MpqArchive;

ScriptHome scriptHomeOf(const std::string &path);

// The script file of a folder map: war3map.j, else scripts/war3map.j; none when the folder has neither.
std::optional<std::string> folderMapScript(const std::string &folder);

// The script's entry name in an open archive; throws MapError (naming `path`) for a Lua map, a map
// without a script or an archive that is not a map.
std::string archiveScriptEntry(const MpqArchive &archive, const std::string &path);

// The messages of a map that cannot be opened or saved.
std::string cannotOpenMap(const std::string &path, const std::string &reason);
std::string cannotSaveMap(const std::string &path, const std::string &reason);
extern const char *const kLuaMapMessage;
extern const char *const kUnreadableTables;

} // namespace qm::maps
