// Where the document's bytes come from and go to: a plain file, or the script of a map archive or folder map.
#pragma once

#include "maps/MapScript.h"

#include <string>

namespace qm {

class EditorModel;

// Opens what the path names: a plain file as it is, a map's script for a map (decided by content).
// Throws the file's or the map's error and leaves the model untouched on failure.
maps::ScriptSource loadDocument(EditorModel &editor, const std::string &path);

// Save: writes the editor's text where the document came from (a map's script back into the map).
// Throws, leaving the file or map as it was.
void storeDocument(const EditorModel &editor, maps::ScriptSource &source);

// Save as: a name ending in .w3x or .w3m, or an existing file that holds a map archive (which a plain
// write would destroy), gets a map: from a map archive, a copy of it with the new script (or the map
// itself when the path names it); from anything else, the script of the existing map at the path is
// replaced. Any other path gets a plain file. Returns where the document now lives; throws, leaving
// every file and map as it was.
maps::ScriptSource storeDocumentAs(const EditorModel &editor, const maps::ScriptSource &current,
                                   const std::string &target);

// The question before a Save over a map that another program changed since it was opened.
std::string mapChangedQuestion(const std::string &fileName);

} // namespace qm
