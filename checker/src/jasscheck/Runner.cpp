// The run of a whole command line.
#include "jasscheck/Runner.h"

#include "jasscheck/Report.h"
#include "jass/LibraryTable.h"
#include "jass/Session.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <vector>

namespace jass {

bool readWholeStream(std::FILE* stream, std::string& bytes, std::string& reason)
{
    char buffer[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(buffer, 1, sizeof buffer, stream);
        bytes.append(buffer, got);
        if (got < sizeof buffer)
            break;
    }
    if (std::ferror(stream)) {
        reason = std::strerror(errno);
        return false;
    }
    return true;
}

bool readWholeFile(const std::string& path, std::string& bytes, std::string& reason)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        reason = std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (fstat(fileno(file.get()), &status) == 0 && S_ISDIR(status.st_mode)) {
        // A folder opens, but its "size" is no size to reserve.
        reason = std::strerror(EISDIR);
        return false;
    }
    // Reserving the size first avoids regrowing the buffer for big scripts.
    if (S_ISREG(status.st_mode) && status.st_size > 0)
        bytes.reserve(static_cast<std::size_t>(status.st_size));
    return readWholeStream(file.get(), bytes, reason);
}

namespace {

// The part names a library table reports as.
std::string tablePartName(std::string_view part) { return std::string(part) + std::string(kTablePartSuffix); }

// The index of the script: the last file or standard input. The inputs before it are the library it
// is checked against; 0 (no library) when there is no such input.
std::size_t scriptIndex(const std::vector<CommandLine::Input>& inputs)
{
    for (std::size_t i = inputs.size(); i-- > 0;) {
        if (inputs[i].kind != CommandLine::Input::Kind::LibraryTable)
            return i;
    }
    return 0;
}

} // namespace

int runCommandLine(const CommandLine& commandLine, const std::function<void(std::string_view)>& write)
{
    Session session;
    std::uint64_t totalLines = 0;
    std::uint64_t totalErrors = 0;
    std::string out;
    auto publish = [&](const FileReport& report) {
        totalLines += report.lines;
        totalErrors += report.errors.size();
        out.clear();
        appendFileReport(out, report);
        write(out);
    };
    // A library that cannot be read leaves one header line per library file, and the reason goes
    // into the script's report, where the editor lists it; the script is not checked, as every
    // library name in it would be reported as undeclared.
    const std::size_t script = scriptIndex(commandLine.inputs);
    std::string libraryFault;
    auto headerLine = [&](const std::string& text) {
        out.clear();
        appendEscaped(out, text);
        out += '\n';
        write(out);
    };
    for (std::size_t i = 0; i < commandLine.inputs.size(); ++i) {
        const CommandLine::Input& input = commandLine.inputs[i];
        const bool isTable = input.kind == CommandLine::Input::Kind::LibraryTable;
        const bool fromStdin = input.kind == CommandLine::Input::Kind::StandardInput;
        const std::string name = fromStdin ? "<stdin>" : input.path;
        const std::vector<std::string> parts =
            isTable ? std::vector<std::string>{tablePartName(kCommonPartName), tablePartName(kBlizzardPartName)}
                    : std::vector<std::string>{name};
        if (!libraryFault.empty()) {
            if (i == script) {
                publish({name, 0, {{1, 1, libraryFault + ", so " + name + " was not checked"}}});
            } else {
                for (const std::string& part : parts)
                    headerLine(part + " not read: the library before it cannot be read");
            }
            continue;
        }
        std::string bytes;
        std::string reason;
        const bool read = fromStdin ? readWholeStream(stdin, bytes, reason) : readWholeFile(input.path, bytes, reason);
        if (!read && i < script) {
            libraryFault = "Cannot read the game's library (" + name + ": " + reason + ")";
            for (const std::string& part : parts)
                headerLine(part + " not read: " + reason);
            continue;
        }
        if (!read) {
            if (isTable) {
                // Stand in for both library files, so the report keeps its two header lines.
                publish(Session::unreadable(name, reason));
                publish(Session::unreadable(name, reason));
            } else {
                publish(Session::unreadable(name, reason));
            }
            continue;
        }
        if (isTable) {
            for (const FileReport& report : session.loadLibraryTable(std::move(bytes)))
                publish(report);
        } else {
            publish(session.check(name, std::move(bytes), input.options));
        }
    }
    out.clear();
    appendSummary(out, totalLines, totalErrors);
    write(out);
    return totalErrors == 0 ? 0 : 1;
}

} // namespace jass
