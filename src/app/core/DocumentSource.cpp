// Routing Open, Save and Save as to a plain file or to a map's script.
#include "DocumentSource.h"

#include "TitleRule.h"
#include "editor/model/EditorModel.h"
#include "maps/MapError.h"

#include <filesystem>

namespace qm {

namespace {

bool sameFile(const std::string &a, const std::string &b)
{
    std::error_code error;
    // The error_code overload does not throw: a path that does not exist or cannot be checked
    // counts as a different file.
    return std::filesystem::equivalent(a, b, error);
}

std::string withoutTrailingSlashes(std::string path)
{
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

} // namespace

maps::ScriptSource loadDocument(EditorModel &editor, const std::string &path)
{
    maps::ScriptSource source = maps::locateScript(withoutTrailingSlashes(path));
    // An archive's script is read as bytes; any other home is read from its scriptFile path.
    if (source.home == maps::ScriptHome::ArchiveMap)
        editor.loadFromBytes(maps::readArchiveScript(source));
    else
        editor.loadFromFile(source.scriptFile);
    return source;
}

void storeDocument(const EditorModel &editor, maps::ScriptSource &source)
{
    if (source.home == maps::ScriptHome::ArchiveMap) {
        // Returns before renewStamp: only a file-based source has its stamp renewed.
        maps::writeArchiveScript(source, editor.saveToBytes());
        return;
    }
    editor.saveToFile(source.scriptFile);
    // Renewed after the write, so the next changedOnDisk check does not take this save for another
    // program's change.
    maps::renewStamp(source);
}

maps::ScriptSource storeDocumentAs(const EditorModel &editor, const maps::ScriptSource &current,
                                   const std::string &target)
{
    // A plain write happens only when the target neither has a map name nor holds an archive; an
    // existing archive under any name goes on below.
    if (!maps::namesMapArchive(target) && !maps::holdsMpqArchive(target)) {
        editor.saveToFile(target);
        return maps::plainScriptSource(target);
    }
    if (current.home == maps::ScriptHome::ArchiveMap) {
        // A different file gets a copy of the current archive with the new script; the same file
        // is rewritten through a copy of current, which the caller's source never sees unless the
        // write succeeds.
        if (!sameFile(current.path, target)) return maps::writeArchiveScriptAs(current, target, editor.saveToBytes());
        maps::ScriptSource same = current;
        maps::writeArchiveScript(same, editor.saveToBytes());
        return same;
    }
    if (maps::holdsMpqArchive(target)) {
        maps::ScriptSource existing = maps::locateScript(target);
        maps::writeArchiveScript(existing, editor.saveToBytes());
        return existing;
    }
    throw maps::MapError("Cannot create file " + target +
                         ".\nA new map is saved as a copy of an open map archive: open the map first, then Save as.");
}

std::string mapChangedQuestion(const std::string &fileName)
{
    return fileNamePart(fileName) + " was changed by another program since it was opened. Save the script into it anyway?";
}

} // namespace qm
