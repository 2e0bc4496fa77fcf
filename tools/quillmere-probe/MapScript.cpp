// Probe subcommands map-read and map-write: a map's script read and saved as the editor's Open and Save do.
#include "Subcommands.h"

#include "editor/model/FileBytes.h"
#include "maps/MapScript.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <iterator>

namespace qm::probe {

namespace {

// QUILLMERE_PROBE_KILL_AFTER=<step> ends the probe with SIGKILL right after that step of a save into
// an archive, as a crash or power cut would, so tests can look at the map it leaves.
maps::SaveStepHook killHook()
{
    const char *stopAfter = std::getenv("QUILLMERE_PROBE_KILL_AFTER");
    if (!stopAfter) return {};
    return [stop = std::string(stopAfter)](maps::SaveStep step) {
        if (stop == maps::saveStepName(step)) std::raise(SIGKILL);
    };
}

} // namespace

int runMapRead(const Args &args)
{
    if (args.size() != 1) {
        std::cerr << "usage: quillmere-probe map-read MAP\n";
        return 2;
    }
    try {
        const maps::ScriptSource source = maps::locateScript(args[0]);
        std::cout << (source.home == maps::ScriptHome::ArchiveMap ? maps::readArchiveScript(source)
                                                                  : readScriptFile(source.scriptFile));
        return 0;
    } catch (const std::exception &error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

int runMapWrite(const Args &args)
{
    if (args.size() != 1) {
        std::cerr << "usage: quillmere-probe map-write MAP < SCRIPT\n";
        return 2;
    }
    const std::string script{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    try {
        maps::ScriptSource source = maps::locateScript(args[0]);
        if (source.home == maps::ScriptHome::ArchiveMap)
            maps::writeArchiveScript(source, script, killHook());
        else
            writeFileAtomically(source.scriptFile, script);
        std::cout << "saved\n";
        return 0;
    } catch (const std::exception &error) {
        std::cout << error.what() << '\n';
        return 1;
    }
}

} // namespace qm::probe
